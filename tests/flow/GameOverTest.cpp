// A lost run: the splash, the game-over panel, continue and restart.

#include "support/GameSceneFixture.h"
#include "track/Colliderrrrrover.h"

#include <cmath>

namespace flow_tests {
namespace {

class GameOverTest : public GameSceneTest {
 protected:
  // Sets the clock only once the state is GAME, so that the level's own starting time does not
  // replace it. A timeLeft shorter than the closing wait runs out inside it: with 0.1 the splash
  // is already counting on return, and the caller needs no Gameover().
  void race(int n, float timeLeft = 100.0f) {
    frames(1);
    call(gui(), "level" + std::to_string(n));
    ASSERT_TRUE(runUntil(MainStates::GAME));
    gui().time = timeLeft;
    runFor(3.1);
  }
  // Runs the splash to its end and returns the texts it showed.
  std::vector<std::string> splash() {
    std::vector<std::string> shown;
    // `ovee` stays set while the splash counts. The text is read only if the flag survived the
    // frame, so whatever the label holds at the end is left out, and repeats over many frames fold
    // into one entry. With no splash running the result is empty.
    while (gui().ovee) {
      frames(1);
      const std::string t = text(gui().LostSPlashTime);
      if (gui().ovee && (shown.empty() || shown.back() != t)) shown.push_back(t);
    }
    return shown;
  }
};

TEST_F(GameOverTest, SplashThenPanelWithOneInterstitialAndAFreezeANextFrame) {
  race(1);
  adverts();
  gui().Gameover();
  gui().Gameover();  // again while counting: nothing more
  EXPECT_EQ(state(), MainStates::GAME);
  EXPECT_TRUE(active(gui().LostSPlash));
  EXPECT_EQ(splash(), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(state(), MainStates::GAMEOVER);
  EXPECT_TRUE(active(gui().gameOverObj));
  EXPECT_FALSE(active(gui().LostSPlash));
  EXPECT_EQ(count(adverts(), "interstitial"), 1);
  EXPECT_EQ(app().timeScale(), 1.0f);
  // The panel comes up with time still running and the freeze lands a frame later, which is why
  // other tests step one frame between splash() and the tap on a button.
  frames(1);
  EXPECT_EQ(app().timeScale(), 0.0f);
}

TEST_F(GameOverTest, ContinuePutsTheCarBackAndResumesTheClockFiveSecondsLater) {
  race(1, 80.0f);
  auto* saver = game::Colliderrrrrover::Instance(app());
  ASSERT_NE(saver, nullptr);
  // Written directly, in place of driving through a save zone; Continue must put the car on
  // exactly this spot.
  saver->currentposition = {12.0f, 3.0f, 40.0f};
  gui().Gameover();
  splash();
  frames(1);
  // Taken after the freeze, so the later comparison can be exact.
  const float clock = gui().time;
  tap("Canvas/GameOver/Continue");
  EXPECT_EQ(scene().findWithTag("Player")->position(), glm::vec3(12.0f, 3.0f, 40.0f));
  EXPECT_FALSE(active(gui().opponentcars[0]));
  EXPECT_FALSE(active(gui().opponentcars[1]));
  EXPECT_TRUE(active(gui().isloading));
  EXPECT_EQ(app().timeScale(), 1.0f);
  // 4.9 and then 0.15 more make 5.05 seconds, one check on each side of the five second delay.
  runFor(4.9);
  EXPECT_EQ(state(), MainStates::GAMEOVER);
  EXPECT_EQ(gui().time, clock) << "the clock stands still until play goes on";
  runFor(0.15);
  EXPECT_EQ(state(), MainStates::GAME);
  // Still set after play resumes, so this flag does not tell whether the game-over panel is up.
  EXPECT_TRUE(gui().isgameover);
  EXPECT_TRUE(active(gui().opponentcars[1]));
  frames(2);
  EXPECT_LT(gui().time, clock);
  // Reading the adverts here clears away the first loss's interstitial, so the count below covers
  // the second loss alone.
  adverts();
  gui().Gameover();
  splash();
  EXPECT_EQ(count(adverts(), "interstitial"), 1) << "each loss after a continue shows it again";
}

// Heading on the ground plane, from -180 to 180: 0 faces +z and 90 faces +x. Any pitch in the
// forward vector is ignored.
float headingDegrees(const platform::SceneObject& o) {
  const glm::vec3 f = o.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// The race set-up keeps the level's start as the first respawn spot, whether the level was
// launched from its button or by a restart; a continue puts the car back there, upright and
// facing along the road.
TEST_F(GameOverTest, AContinueBeforeAnySaveZoneGoesBackToTheLevelsStartFacingAlongTheRoad) {
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "restarted" : "launched");
    if (restarted) {
      // With the restart flag stored, start-up launches level 5 on its own, without a call to its
      // button.
      launch({{"onrestart1", 1}, {"Selectedlevels", 5}, {"SelectedPlayerCar", 1}});
      ASSERT_TRUE(runUntil(MainStates::GAME, 5.1));
      runFor(3.1);
    } else {
      race(5);
    }
    // Looked up inside the loop, after the launch, because the second pass launches again and must
    // not use objects from the first.
    const platform::SceneObject& start = object("Levels/Level5/Start");
    platform::SceneObject& car = *scene().findWithTag("Player");
    // About 160 units off and tipped by 2 radians around a slanted axis, so neither the position,
    // the heading nor the upright check can pass unless Continue really resets the car.
    car.setPosition(start.position() + glm::vec3(150.0f, 4.0f, -60.0f));
    car.setRotation(glm::angleAxis(2.0f, glm::normalize(glm::vec3(0.3f, 1.0f, 0.5f))));
    gui().Gameover();
    splash();
    frames(1);
    tap("Canvas/GameOver/Continue");
    EXPECT_LT(glm::distance(car.position(), start.position()), 3.0f);
    // The remainder wraps the difference to the short way round: headings of 175 and -175 differ
    // by 350, which becomes -10.
    const float turned = std::remainder(headingDegrees(car) - headingDegrees(start), 360.0f);
    EXPECT_LT(std::abs(turned), 15.0f);
    const glm::vec3 up = car.rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    // Rounding can push up.y slightly above 1, where acos gives NaN and the check would fail; min
    // holds it in range.
    EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, up.y))), 5.0f) << "upright";
  }
}

TEST_F(GameOverTest, ContinueAfterTheClockRanOutLosesAgainAtOnce) {
  race(1, 0.1f);
  splash();
  ASSERT_EQ(state(), MainStates::GAMEOVER);
  frames(1);
  tap("Canvas/GameOver/Continue");
  runFor(5.05);
  EXPECT_EQ(state(), MainStates::GAME);
  frames(1);
  EXPECT_TRUE(gui().ovee);
}

TEST_F(GameOverTest, RestartReloadsAndRelaunchesTheSameLevelWithTheSameJeep) {
  // Jeep 3 must be owned, or the level launch would swap it for the best owned one and the restart
  // would have another jeep to keep.
  launch({{"LockLevel", 3}});
  frames(1);
  gui().Next();
  gui().Next();
  frames(1);
  call(gui(), "level4");
  ASSERT_TRUE(runUntil(MainStates::GAME));
  gui().time = 1.0f;
  runFor(1.1);
  splash();
  frames(1);
  ASSERT_EQ(app().timeScale(), 0.0f);
  // A reference that can be asked whether its component still exists; gui() finds the new manager
  // after the reload, so it cannot show that the old one went.
  platform::CompRef<GUIManager> before(&gui());
  tap("Canvas/GameOver/Restart");
  runFor(0.45);
  EXPECT_TRUE(before.present());
  runFor(0.1);
  frames(1);
  EXPECT_FALSE(before.present()) << "the scene reloaded half a second later";
  EXPECT_EQ(stored("onrestart1"), 0) << "the restart branch has run";
  EXPECT_EQ(gui().levels, 4);
  EXPECT_EQ(gui().JeepButtonCounter, 3);
  EXPECT_TRUE(active(gui().isloading));
  ASSERT_TRUE(runUntil(MainStates::GAME, 5.1));
  // The level's full time again, not what was left of the lost run.
  EXPECT_EQ(gui().time, 250.0f);
  EXPECT_TRUE(active(gui().levelsArrayo[3]));
}

TEST_F(GameOverTest, RestartAfterACompletionStillLaunchesBehindTheLevelPanel) {
  launch({{"onrestart1", 1}, {"Selectedlevels", 2}, {"SelectedPlayerCar", 1}}, true);
  frames(1);
  // The launch runs on while the state is still LEVELS, so the panel and the loading screen are
  // active together until GAME is reached.
  EXPECT_EQ(state(), MainStates::LEVELS);
  EXPECT_TRUE(active(gui().levelpannel));
  EXPECT_TRUE(active(gui().isloading));
  ASSERT_TRUE(runUntil(MainStates::GAME, 5.1));
  EXPECT_EQ(gui().levels, 2);
}

}  // namespace
}  // namespace flow_tests
