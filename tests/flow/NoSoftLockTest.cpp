// A pause, a loss and a completion freeze the game one frame after their panel shows. A button
// of that panel pressed in any frame, the very first included, leads on and never leaves the
// game frozen under what it started.

#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

enum class Screen { Pause, GameOver, LevelComplete };

struct Row {
  Screen screen;
  std::string button;
  MainStates leadsTo;
  bool reloads;
};

class NoSoftLockTest : public GameSceneTest {
 protected:
  // Plays level 1 up to the frame in which the screen's panel shows.
  void reach(Screen screen) {
    launch();
    frames(1);
    call(gui(), "level1");
    ASSERT_TRUE(runUntil(MainStates::GAME));
    gui().time = 100.0f;
    runFor(3.1);
    switch (screen) {
      case Screen::Pause:
        tap("Canvas/GameHUD/Pause");
        break;
      case Screen::GameOver:
        gui().Gameover();
        while (gui().ovee) frames(1);
        break;
      case Screen::LevelComplete:
        gui().levelcomplwtwspeeb();
        while (!active(gui().levelCompleteObj)) frames(1);
        break;
    }
  }

  // Runs until the row's outcome is there, or the game freezes, or time is up.
  bool ledOn(const Row& row, const platform::CompRef<GUIManager>& before) {
    for (int i = 0; i < 8 * 60; ++i) {
      if (state() == row.leadsTo && before.present() != row.reloads && app().timeScale() == 1.0f &&
          !active(gui().isloading))
        return true;
      if (app().timeScale() == 0.0f) return false;
      frames(1);
    }
    return false;
  }
};

TEST_F(NoSoftLockTest, APanelsButtonLeadsOnInEveryFrameAfterThePanelShows) {
  const std::vector<Row> rows = {
      {Screen::Pause, "Canvas/Pause/Resume", MainStates::GAME, false},
      {Screen::Pause, "Canvas/Pause/Restart", MainStates::GAME, true},
      {Screen::Pause, "Canvas/Pause/Menu", MainStates::MENU, true},
      {Screen::GameOver, "Canvas/GameOver/Continue", MainStates::GAME, false},
      {Screen::GameOver, "Canvas/GameOver/Restart", MainStates::GAME, true},
      {Screen::GameOver, "Canvas/GameOver/Menu", MainStates::MENU, true},
      {Screen::LevelComplete, "Canvas/LevelComplete/Restart", MainStates::GAME, true},
      {Screen::LevelComplete, "Canvas/LevelComplete/Menu", MainStates::MENU, true},
  };
  for (const Row& row : rows)
    for (int wait = 0; wait < 3; ++wait) {
      SCOPED_TRACE(row.button + " after " + std::to_string(wait) + " frames");
      reach(row.screen);
      frames(wait);
      const platform::CompRef<GUIManager> before(&gui());
      tap(row.button);
      EXPECT_TRUE(ledOn(row, before))
          << "state " << static_cast<int>(state()) << ", time scale " << app().timeScale();
    }
}

TEST_F(NoSoftLockTest, PauseAndTheBackKeyInOneFrameLeaveTheGameRunning) {
  launch();
  frames(1);
  call(gui(), "level1");
  ASSERT_TRUE(runUntil(MainStates::GAME));
  runFor(3.1);
  pressBack();
  tap("Canvas/GameHUD/Pause");  // pauses, and the back key resumes in the same frame
  frames(3);
  EXPECT_EQ(state(), MainStates::GAME);
  EXPECT_EQ(app().timeScale(), 1.0f);
}

}  // namespace
}  // namespace flow_tests
