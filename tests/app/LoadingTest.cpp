// The loading bar: its texts, the hand-over to the game scene, and the overlay outside the
// loading scene.

#include "app/Loadinga.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestApp;
using testing_support::TestAppOptions;

// The first scene can be given as a build index, "0", or as a name, "GameScene".
TestAppOptions realGame(const std::string& first) {
  TestAppOptions o;
  o.withGame = true;
  o.assets = testing_support::gameAssets();
  o.firstScene = first;
  return o;
}

// For a row with loads = true the text is not checked, since the test returns once the scene has
// changed.
struct FillRow {
  float fill;
  std::string text;
  bool loads;
};

class LoadingBar : public ::testing::TestWithParam<FillRow> {};

TEST_P(LoadingBar, ShowsThePercentAndHandsOverOnlyWhenFull) {
  TestApp t(realGame("0"));
  auto* bar = t.object("Canvas/Bar").get<platform::FillImage>();
  bar->setFillAmount(GetParam().fill);
  auto* percent = t.object("Canvas/Percent").get<platform::TextLabel>();
  t.frames(1, 0.0);  // no game time passes
  // The label belongs to the loading scene, so it must not be read after the hand-over.
  if (GetParam().loads) {
    EXPECT_EQ(t.scene().buildIndex(), 1) << "a full bar hands over at the end of the frame";
    return;
  }
  EXPECT_EQ(percent->text, GetParam().text);
  EXPECT_EQ(t.scene().buildIndex(), 0);
}

// The percentage is rounded and padded to two digits: 0.456 gives "46 %" and 0.05 gives "05 %". At
// 0.999 the text already says "100 %" although the bar is not full, so loading must depend on the
// fill and not on the text.
INSTANTIATE_TEST_SUITE_P(Texts, LoadingBar,
                         ::testing::Values(FillRow{0.0f, "00 %", false},
                                           FillRow{0.05f, "05 %", false},
                                           FillRow{0.456f, "46 %", false},
                                           FillRow{0.999f, "100 %", false},
                                           FillRow{1.0f, "100 %", true}));

TEST(LoadingScene, HandsOverToTheGameSceneAfterFiveSeconds) {
  TestApp t(realGame("0"));
  int frames = 0;
  // The limit of 400 lets the test fail instead of hanging if the scene never changes. Five
  // seconds at 60 frames are 300, with one frame of slack for rounding.
  while (t.scene().buildIndex() == 0 && frames < 400) {
    t.frames(1);
    ++frames;
  }
  EXPECT_EQ(t.scene().name(), "GameScene");
  EXPECT_NEAR(frames, 300, 1) << "five seconds at 60 frames a second";
}

TEST(LoadingScene, StandsStillWhileFrozenAndEnablingUnfreezes) {
  TestApp t(realGame("0"));
  t.frames(30);
  t->setTimeScale(0.0f);
  auto* bar = t.object("Canvas/Bar").get<platform::FillImage>();
  const float held = bar->fillAmount();
  t.frames(10);
  EXPECT_EQ(bar->fillAmount(), held);
  auto* loader = t.object("Canvas/Loader").get<app::Loadinga>();
  // Turning the loader off and on again is what restores the time scale to 1; frames alone leave
  // it at 0.
  loader->setEnabled(false);
  loader->setEnabled(true);
  EXPECT_EQ(t->timeScale(), 1.0f);
}

TEST(LoadingOverlay, HidesItselfWhenFullAndStartsAgainFromEmpty) {
  TestApp t(realGame("GameScene"));
  t.frames(1);
  auto& overlay = t.object("Canvas/Loading");
  auto* bar = t.object("Canvas/Loading/Bar").get<platform::FillImage>();
  auto* percent = t.object("Canvas/Loading/Percent").get<platform::TextLabel>();
  overlay.setActive(true);
  // Earlier messages are dropped, so that the last pending one comes from the run that follows.
  t->log().drain();
  int frames = 0;
  while (overlay.activeSelf() && frames < 400) {
    t.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 300, 1);
  EXPECT_EQ(bar->fillAmount(), 0.0f) << "disabling empties the bar";
  ASSERT_FALSE(t->log().pending().empty());
  EXPECT_EQ(t->log().pending().back().text, "dis");
  EXPECT_EQ(t.scene().name(), "GameScene") << "outside the loading scene nothing is loaded";
  // The second showing begins at zero, and a frame without game time keeps it there for the check.
  overlay.setActive(true);
  t.frames(1, 0.0);
  EXPECT_EQ(percent->text, "00 %");
}

}  // namespace
