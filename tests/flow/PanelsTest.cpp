// Start-up, panel switching with the banner, the back key, pause and the way back to the menu.

#include "flow/LinkSettings.h"
#include "support/GameSceneFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace flow_tests {
namespace {

// Plays the real game scene frame by frame and checks which of eight panels show, which adverts go
// out and how fast game time runs. A test sets a state, taps a button or presses the back key,
// then runs a frame, since panels are switched during frames. Reading adverts() also empties it,
// so a test reads it once to drop earlier entries before the ones it checks. The link tests swap
// in a small shell script for the desktop's opener and follow real processes. The last test goes
// through a full scene reload.
struct Panels {
  bool hud, menu, levels, pause, gameOver, complete, howTo, quit;
  bool operator==(const Panels&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch names each panel
// instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Panels& p) {
  return os << "hud " << p.hud << " menu " << p.menu << " levels " << p.levels << " pause "
            << p.pause << " gameOver " << p.gameOver << " complete " << p.complete << " howTo "
            << p.howTo << " quit " << p.quit;
}

class PanelsTest : public GameSceneTest {
 protected:
  // The values are matched to the fields of Panels by position. All are bool, so the compiler
  // would accept two swapped entries; keep this order, the struct and the rows of StatePanelTable
  // in step.
  Panels panels() {
    GUIManager& g = gui();
    return {active(g.gameHUDObj),   active(g.mainMenuObj), active(g.levelsObj),
            active(g.pauseObj),     active(g.gameOverObj), active(g.levelCompleteObj),
            active(g.howToPlayObj), active(g.quitObj)};
  }
};

TEST_F(PanelsTest, StartUpOpensTheMenuWithTheGarageAndShowsTheBanner) {
  frames(1);
  EXPECT_EQ(state(), MainStates::MENU);
  EXPECT_TRUE(active(gui().jeepmenu));
  EXPECT_FALSE(active(gui().levelpannel));
  // The second value is the menu, so this asks for the menu panel and none of the other seven.
  EXPECT_EQ(panels(), (Panels{false, true, false, false, false, false, false, false}));
  EXPECT_EQ(adverts(), std::vector<std::string>{"show_banner"});
  EXPECT_EQ(stored("level"), 1);
  EXPECT_EQ(app().device().screenSleep(), platform::ScreenSleep::Never);
}

TEST_F(PanelsTest, StartUpAfterACompletedLevelOpensTheLevelPanel) {
  // Launches again with the level-selection flag set, which is what makes start-up end in LEVELS
  // instead of MENU.
  launch({}, /*levelSelection=*/true);
  // The HUD is switched on by hand so that finding it off below proves the panel switch did it,
  // not that it was off all along.
  object("Canvas/GameHUD").setActive(true);
  frames(1);
  EXPECT_EQ(state(), MainStates::LEVELS) << "GameManager's MENU comes first, by execution order";
  EXPECT_TRUE(active(gui().levelpannel));
  EXPECT_FALSE(active(gui().jeepmenu));
  EXPECT_FALSE(active(gui().gameHUDObj)) << "panel switching turns the HUD off";
  EXPECT_TRUE(GUIManager::islevelselection(app())) << "the flag is left for the next start-up";
}

// One state and what entering it must do. hideBB decides whether a banner advert is due: MENU,
// PAUSE, GAMEOVER and LEVELCOMPLETE send show_banner when it is true, GAME sends hide_banner when
// it is false. The flag is then flipped, so staying in a state or entering it with the flag
// already right sends nothing.
struct StateRow {
  MainStates state;
  Panels shown;
  bool hideBBBefore;
  std::vector<std::string> adverts;
  bool hideBBAfter;
};

class StatePanelTable : public PanelsTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(StatePanelTable, ShowsExactlyTheStatesPanelAndTheBannerRule) {
  const StateRow& row = GetParam();
  // The first frame opens the start-up menu and sends its show_banner. Reading adverts() next
  // throws that away, so the row sees only what its own state sends.
  frames(1);
  adverts();
  gui().hideBB = row.hideBBBefore;
  // Leave the menu panel off too, so every state's check holds.
  object("Canvas/MainMenu").setActive(false);
  setState(row.state);
  frames(1);
  EXPECT_EQ(panels(), row.shown);
  EXPECT_EQ(adverts(), row.adverts);
  EXPECT_EQ(gui().hideBB, row.hideBBAfter);
  // The earlier adverts() call took the row's entries, so anything found after these three frames
  // would come from setting the panel up again.
  frames(3);
  EXPECT_TRUE(adverts().empty()) << "a panel is set up once, not every frame";
}

const std::vector<std::string> kNone;
// MENU and GAME each have two rows, one for either value of hideBB, to show that the banner call
// depends on the flag. LEVELCOMPLETE differs from the other banner states: it sends show_banner
// and then video, and leaves hideBB true. LEVELS, HOWTOPLAY and QUIT leave both the banner and the
// flag alone.
INSTANTIATE_TEST_SUITE_P(
    EveryState, StatePanelTable,
    ::testing::Values(StateRow{MainStates::MENU,
                               {false, true, false, false, false, false, false, false},
                               true,
                               {"show_banner"},
                               false},
                      StateRow{MainStates::MENU,
                               {false, true, false, false, false, false, false, false},
                               false,
                               kNone,
                               false},
                      StateRow{MainStates::LEVELS,
                               {false, false, true, false, false, false, false, false},
                               true,
                               kNone,
                               true},
                      StateRow{MainStates::GAME,
                               {true, false, false, false, false, false, false, false},
                               false,
                               {"hide_banner"},
                               true},
                      StateRow{MainStates::GAME,
                               {true, false, false, false, false, false, false, false},
                               true,
                               kNone,
                               true},
                      StateRow{MainStates::GAMEOVER,
                               {false, false, false, false, true, false, false, false},
                               true,
                               {"show_banner"},
                               false},
                      StateRow{MainStates::LEVELCOMPLETE,
                               {false, false, false, false, false, true, false, false},
                               true,
                               {"show_banner", "video"},
                               true},
                      StateRow{MainStates::PAUSE,
                               {false, false, false, true, false, false, false, false},
                               true,
                               {"show_banner"},
                               false},
                      StateRow{MainStates::HOWTOPLAY,
                               {false, false, false, false, false, false, true, false},
                               false,
                               kNone,
                               false},
                      StateRow{MainStates::QUIT,
                               {false, false, false, false, false, false, false, true},
                               false,
                               kNone,
                               false}));

// The state stays GAME throughout, so the HUD can only return if each frame looks at whether the
// state's panel is active, not just at whether the state changed.
TEST_F(PanelsTest, APanelSwitchedOffByOtherCodeComesBackNextFrame) {
  frames(1);
  setState(MainStates::GAME);
  frames(1);
  // GAME normally runs at scale 1. Setting 0 first gives the state's action something to undo, so
  // the check for 1.0 below proves that it ran a second time.
  app().setTimeScale(0.0f);
  object("Canvas/GameHUD").setActive(false);
  frames(1);
  EXPECT_TRUE(active(gui().gameHUDObj));
  EXPECT_EQ(app().timeScale(), 1.0f) << "the GAME action runs again";
}

struct BackKeyRow {
  MainStates before;
  MainStates after;
  bool pausePanel;
};

class BackKeyTable : public PanelsTest, public ::testing::WithParamInterface<BackKeyRow> {};

// The frame before the key settles the starting state's panel; the single frame after it must both
// change the state and show the new panel. GAMEOVER and LEVELCOMPLETE ignore the key, so their
// rows expect the same state back.
TEST_P(BackKeyTable, MovesOneStateAndShowsItsPanelInTheSameFrame) {
  const BackKeyRow& row = GetParam();
  frames(1);
  setState(row.before);
  frames(1);
  pressBack();
  frames(1);
  EXPECT_EQ(state(), row.after);
  EXPECT_EQ(active(gui().pauseObj), row.pausePanel);
  // Built after the key's frame and looked up with at(), which throws for a state without an
  // entry, so a new state used in the rows needs one here too.
  const std::map<MainStates, platform::ObjectRef> panelOf = {
      {MainStates::MENU, gui().mainMenuObj},
      {MainStates::QUIT, gui().quitObj},
      {MainStates::GAME, gui().gameHUDObj},
      {MainStates::PAUSE, gui().pauseObj},
      {MainStates::LEVELS, gui().levelsObj},
      {MainStates::HOWTOPLAY, gui().howToPlayObj},
      {MainStates::GAMEOVER, gui().gameOverObj},
      {MainStates::LEVELCOMPLETE, gui().levelCompleteObj}};
  EXPECT_TRUE(active(panelOf.at(row.after))) << "the new panel shows in the frame of the key";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BackKeyTable,
    ::testing::Values(BackKeyRow{MainStates::MENU, MainStates::QUIT, false},
                      BackKeyRow{MainStates::QUIT, MainStates::MENU, false},
                      BackKeyRow{MainStates::PAUSE, MainStates::GAME, false},
                      BackKeyRow{MainStates::GAME, MainStates::PAUSE, true},
                      BackKeyRow{MainStates::LEVELS, MainStates::MENU, false},
                      BackKeyRow{MainStates::HOWTOPLAY, MainStates::MENU, false},
                      BackKeyRow{MainStates::GAMEOVER, MainStates::GAMEOVER, false},
                      BackKeyRow{MainStates::LEVELCOMPLETE, MainStates::LEVELCOMPLETE, false}));

// Entering PAUSE takes two frames: the first shows the panel and sends the adverts with the scale
// still 1, the second sets it to 0. Leaving takes one.
TEST_F(PanelsTest, PauseFreezesOneFrameLaterAndResumeAtOnce) {
  frames(1);
  setState(MainStates::GAME);
  frames(1);
  // Drops the hide_banner sent on entering GAME, so the next read holds only what pausing sends.
  adverts();
  pressBack();
  frames(1);
  EXPECT_EQ(state(), MainStates::PAUSE);
  EXPECT_EQ(app().timeScale(), 1.0f);
  EXPECT_EQ(adverts(), (std::vector<std::string>{"video", "show_banner"}));
  frames(1);
  EXPECT_EQ(app().timeScale(), 0.0f);
  // Read once the scale is 0, so five more frames must leave it exactly equal, with no tolerance.
  // Frames still run while frozen, which is why the back key can end the pause.
  const double frozen = app().clock().gameTime;
  frames(5);
  EXPECT_EQ(app().clock().gameTime, frozen);
  pressBack();
  frames(1);
  EXPECT_EQ(state(), MainStates::GAME);
  EXPECT_EQ(app().timeScale(), 1.0f);
  EXPECT_EQ(adverts(), std::vector<std::string>{"hide_banner"})
      << "resuming hides the banner again";
}

TEST_F(PanelsTest, QuitPromptAnswers) {
  frames(1);
  pressBack();
  frames(1);
  EXPECT_EQ(state(), MainStates::QUIT);
  tap("Canvas/Quit/No");
  EXPECT_EQ(state(), MainStates::MENU);
  pressBack();
  frames(1);
  // Opening the prompt must not ask the device to quit; only the Yes button does.
  EXPECT_FALSE(app().device().quitRequested());
  tap("Canvas/Quit/Yes");
  EXPECT_TRUE(app().device().quitRequested());
}

TEST_F(PanelsTest, LinksAndHowToPlay) {
  frames(1);
  tap("Canvas/MainMenu/Rate");
  tap("Canvas/MainMenu/Privacy");
  std::vector<std::string> links;
  // Draining also removes the other events, start-up's show_banner among them, so the adverts()
  // check after HowToPlay finds the interstitial alone.
  for (const auto& e : app().events().drain())
    if (e["kind"] == "link") links.push_back(e["url"]);
  ASSERT_EQ(links.size(), 2u);
  for (const auto& url : links) EXPECT_EQ(url.rfind("https://", 0), 0u);
  tap("Canvas/MainMenu/HowToPlay");
  EXPECT_EQ(state(), MainStates::HOWTOPLAY);
  EXPECT_EQ(adverts(), std::vector<std::string>{"interstitial"});
  tap("Canvas/HowToPlay/Back");
  EXPECT_EQ(state(), MainStates::MENU);
  object("Canvas/NoNetwork").setActive(true);
  tap("Canvas/NoNetwork/Ok");
  EXPECT_FALSE(active(gui().internetnotworking));
}

// An opener standing in for the desktop's: it notes its arguments and stays until told to go.
class LinkOpenerTest : public GameSceneTest {
 protected:
  // The script appends its argument count and first argument to "opened", then waits for a file
  // named "go". It gives up after 1000 sleeps of 0.01 s, about ten seconds, so a failed test does
  // not leave it waiting for good.
  void SetUp() override {
    const std::string dir = dir_.path().string();
    linkOpener_ = dir + "/opener";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before anything runs it.
    std::ofstream(linkOpener_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >> '" << dir
                               << "/opened'\ni=0\nwhile [ ! -e '" << dir
                               << "/go' ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done\n";
    std::filesystem::permissions(linkOpener_, std::filesystem::perms::owner_all);
    launch();
  }
  // Each opener's (argument count, first argument), sorted: the openers run side by side.
  std::vector<std::pair<std::string, std::string>> opened() {
    std::ifstream in(dir_.path() / "opened");
    std::vector<std::pair<std::string, std::string>> calls;
    // Takes two lines per call and stops at an incomplete pair. If no opener has written yet, the
    // file can't be read and the list is empty.
    for (std::string count, first; std::getline(in, count) && std::getline(in, first);)
      calls.emplace_back(count, first);
    std::sort(calls.begin(), calls.end());
    return calls;
  }
  testing_support::TempDir dir_;
};

TEST_F(LinkOpenerTest, RateAndPrivacyOpenWithoutHoldingUpTheGame) {
  frames(1);
  tap("Canvas/MainMenu/Rate");
  tap("Canvas/MainMenu/Privacy");
  // Holds characters a shell would act on, such as ; $ & and |. If the address went through a
  // shell it would be split or changed, and the script would not note one argument with this exact
  // text.
  const std::string hostile = "https://example.com/a;touch${IFS}x&b=$(id)|y";
  EXPECT_TRUE(app().device().openLink(hostile));
  EXPECT_FALSE(app().device().openLink("file:///etc/passwd"));
  // Two taps and one accepted address make three; the file: address was refused and started
  // nothing.
  EXPECT_EQ(app().device().openersRunning(), 3u) << "the frames ran while the openers wait";
  std::ofstream(dir_.path() / "go").put('\n');
  // The openers are real processes, so real time has to pass and not just game frames. The loop
  // allows up to 1000 waits of 10 ms.
  for (int i = 0; i < 1000 && app().device().openersRunning() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    frames(1);
  }
  EXPECT_EQ(app().device().openersRunning(), 0u) << "each ended opener is reaped";
  std::vector<std::pair<std::string, std::string>> expected = {
      {"1", std::string(game::links::kStorePage)},
      {"1", std::string(game::links::kPrivacyPolicy)},
      {"1", hostile}};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(opened(), expected) << "each address is the opener's one argument, word for word";
  int links = 0;
  for (const auto& e : app().events().drain()) links += e["kind"] == "link";
  EXPECT_EQ(links, 3) << "recorded as well";
}

TEST_F(PanelsTest, TheMenuButtonShowsTheMenuAtOnceAndReloadsFourSecondsLater) {
  frames(1);
  gui().time = 100.0f;
  setState(MainStates::GAME);
  // Left true, this flag would make the next start-up open LEVELS. It is set here so that the last
  // check shows the way to the menu clears it.
  GUIManager::islevelselection(app()) = true;
  frames(1);
  tap("Canvas/GameHUD/Pause");
  frames(1);
  ASSERT_EQ(app().timeScale(), 0.0f) << "paused";
  tap("Canvas/Pause/Menu");
  EXPECT_EQ(app().timeScale(), 1.0f);
  EXPECT_EQ(state(), MainStates::MENU);
  EXPECT_TRUE(active(gui().mainMenuObj));
  EXPECT_TRUE(active(gui().isloading));
  // Refers to this scene's GUIManager, so present() turns false once a reload destroys it, while
  // gui() would simply return the new one.
  const platform::CompRef<GUIManager> before(&gui());
  // 3.9 s and then 0.2 s more put the checks on either side of the four-second mark.
  runFor(3.9);
  EXPECT_TRUE(before.present()) << "not reloaded yet";
  runFor(0.2);
  frames(1);
  EXPECT_FALSE(before.present()) << "the game scene was reloaded";
  EXPECT_EQ(state(), MainStates::MENU);
  EXPECT_FALSE(GUIManager::islevelselection(app()));
}

}  // namespace
}  // namespace flow_tests
