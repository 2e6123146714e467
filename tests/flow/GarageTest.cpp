// Browsing and buying jeeps.

#include "platform/vehicle/VehicleController.h"
#include "support/GameSceneFixture.h"

namespace flow_tests {
namespace {

class GarageTest : public GameSceneTest {
 protected:
  // Takes jeep numbers 2 to 5 only, as jeep 1 has no lock; lock2 sits at index 0, and any other k
  // would read outside the array.
  platform::ObjectRef lock(int k) {
    const platform::ObjectRef* locks[4] = {&gui().lock2, &gui().lock3, &gui().lock4, &gui().lock5};
    return *locks[k - 2];
  }
};

TEST_F(GarageTest, ANewPlayerStartsOnJeepOneWithPreviousHidden) {
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, 1);
  EXPECT_TRUE(active(gui().grageCarsArray[0]));
  EXPECT_FALSE(active(gui().previousButton));
  EXPECT_TRUE(active(gui().nextButton));
  EXPECT_EQ(stored("SelectedPlayerCar"), 1);
}

TEST_F(GarageTest, BrowsingShowsTheNextModelAtOnceAndHidesTheLastOneFrameLater) {
  frames(1);
  gui().Next();
  EXPECT_TRUE(active(gui().grageCarsArray[1]));
  EXPECT_TRUE(active(gui().grageCarsArray[0]));
  // Next() moves the counter and shows the model, but the store is written by the frame update, so
  // it still holds 1 here.
  EXPECT_EQ(stored("SelectedPlayerCar"), 1);
  frames(1);
  EXPECT_FALSE(active(gui().grageCarsArray[0]));
  EXPECT_EQ(stored("SelectedPlayerCar"), 2) << "follows every browse step within a frame";
  EXPECT_TRUE(active(gui().selection[1]));
  EXPECT_FALSE(active(gui().selection[0]));
  EXPECT_TRUE(active(gui().playselection[1]));
  // Three steps from jeep 2 reach 5, the last one, and the extra Next() after that changes
  // nothing.
  for (int i = 0; i < 3; ++i) gui().Next();
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, 5);
  EXPECT_FALSE(active(gui().nextButton));
  gui().Next();
  EXPECT_EQ(gui().JeepButtonCounter, 5);
  EXPECT_FALSE(active(gui().playselection[5])) << "the spare entry stays inactive";
  // Four steps lead from 5 back to 1; the other two check that the counter stops there.
  for (int i = 0; i < 6; ++i) gui().Previous();
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, 1);
  EXPECT_TRUE(active(gui().grageCarsArray[0]));
  EXPECT_FALSE(active(gui().grageCarsArray[1]));
}

TEST_F(GarageTest, RestoredJeepFiveRunsTheWholeFrame) {
  // Both keys are needed: without the stored LockLevel jeep 5 would not count as owned and
  // start-up would fall back to jeep 1.
  launch({{"SelectedPlayerCar", 5}, {"LockLevel", 5}});
  frames(2);
  EXPECT_EQ(gui().JeepButtonCounter, 5);
  EXPECT_TRUE(active(gui().grageCarsArray[4]));
  EXPECT_TRUE(active(gui().selection[4]));
  EXPECT_TRUE(active(gui().mainMenuObj)) << "panel switching still ran";
}

// One start-up case. The stored jeep is kept if its number is not above the owned one, otherwise
// the owned number is used; with no LockLevel only jeep 1 is owned.
struct Restored {
  int selected;  // stored, 0 for none
  int owned;     // "LockLevel", 0 for none
  int startsOn;
};

class RestoredJeep : public GarageTest, public ::testing::WithParamInterface<Restored> {};

// Browsing leaves any jeep selected, owned or not; start-up only restores an owned one.
TEST_P(RestoredJeep, IsTheStoredOneIfOwnedElseTheBestOwned) {
  const Restored& row = GetParam();
  std::map<std::string, int32_t> stored;
  // A zero leaves the key out of the store altogether, which is a different case from storing 0.
  if (row.selected) stored["SelectedPlayerCar"] = row.selected;
  if (row.owned) stored["LockLevel"] = row.owned;
  stored["totalscore"] = 1;  // the launch saves what it is given before the start
  launch(stored);
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, row.startsOn);
  // Checks all five models, so a second one left showing fails too.
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(active(gui().grageCarsArray[static_cast<size_t>(k - 1)]), k == row.startsOn)
        << "model of jeep " << k;
  // The local map hides the fixture's method of the same name, hence `this->`.
  EXPECT_EQ(this->stored("SelectedPlayerCar"), row.startsOn);
}

// In {4, 2, 2} jeep 4 is beyond the two owned, so 2 is used. {2, 5, 2} shows that owning more does
// not raise the choice, and {0, 3, 1} that with nothing stored the start is jeep 1, not the best
// owned.
INSTANTIATE_TEST_SUITE_P(Rule, RestoredJeep,
                         ::testing::Values(Restored{4, 2, 2}, Restored{3, 0, 1}, Restored{3, 3, 3},
                                           Restored{2, 5, 2}, Restored{5, 4, 4},
                                           Restored{0, 3, 1}));

// The garage shows a jeep that is not owned; launching a level with it races the best owned one.
TEST_F(GarageTest, ALevelLaunchedOnAJeepNotOwnedRacesTheBestOwnedOne) {
  launch({{"LockLevel", 2}});
  frames(1);
  // Three steps from jeep 1 reach 4, two beyond what LockLevel 2 covers.
  for (int i = 0; i < 3; ++i) gui().Next();
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, 4);
  EXPECT_TRUE(active(gui().grageCarsArray[3])) << "the garage still shows it";
  call(gui(), "level1");
  ASSERT_TRUE(runUntil(MainStates::GAME));
  frames(1);
  EXPECT_EQ(gui().JeepButtonCounter, 2);
  // The swap is written back as well, so the unowned choice is gone from both the counter and the
  // store.
  EXPECT_EQ(stored("SelectedPlayerCar"), 2);
  auto* car = scene().findWithTag("Player")->get<platform::VehicleController>();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->profile, 2);
  EXPECT_TRUE(car->switchedOn);
}

// One purchase attempt: the total before it, whether it goes through, and the total left. A
// refused one leaves the points as they were.
struct PriceRow {
  int jeep;
  int points;
  bool bought;
  int left;
};

class Prices : public GarageTest, public ::testing::WithParamInterface<PriceRow> {};

TEST_P(Prices, NeedTheirPointsAndTakeTheirPrice) {
  const PriceRow& row = GetParam();
  launch({{"totalscore", row.points}});
  frames(1);
  tap("Canvas/MainMenu/Play");
  // No jeep is stored, so the garage opens on jeep 1 and jeep - 1 taps bring up the wanted one.
  for (int k = 1; k < row.jeep; ++k) tap("Canvas/Levels/Garage/Next");
  tap("Canvas/Levels/Garage/PlaySelection/Jeep" + std::to_string(row.jeep) + "/Lock/Buy");
  EXPECT_EQ(active(lock(row.jeep)), !row.bought);
  // `playlock` starts at jeep 2 and works opposite to the lock: its entry is active once the jeep
  // is bought.
  EXPECT_EQ(active(gui().playlock[static_cast<size_t>(row.jeep - 2)]), row.bought);
  EXPECT_EQ(active(gui().notenoughpoints), !row.bought);
  EXPECT_EQ(stored("totalscore"), row.left);
  // Ownership is a single number, the highest jeep bought, so buying jeep 5 first stores 5 and
  // covers the ones below it. After a refusal the key is still absent and the default 0 comes
  // back.
  EXPECT_EQ(stored("LockLevel", 0), row.bought ? row.jeep : 0);
  frames(1);
  EXPECT_EQ(scores().totalscore, row.left);
  EXPECT_EQ(text(scores().totalslevel), std::to_string(row.left) + " $");
  const std::string race = "Canvas/Levels/Garage/PlaySelection/Jeep" + std::to_string(row.jeep);
  if (row.bought) {
    tap(race + "/Race");
    EXPECT_TRUE(active(gui().LostSPlash)) << "the bought jeep races";
  } else {
    tap("Canvas/Levels/Garage/NotEnoughPoints/Ok");
    EXPECT_FALSE(active(gui().notenoughpoints));
  }
}

// Each price is tried on both sides of its threshold. Jeep 2 sells at exactly 2500, while the
// others need a point more than they cost: 5001 buys jeep 3 and leaves 1, and 5000 is refused.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Prices,
    ::testing::Values(PriceRow{2, 2500, true, 0}, PriceRow{2, 2499, false, 2499},
                      PriceRow{3, 5000, false, 5000}, PriceRow{3, 5001, true, 1},
                      PriceRow{4, 7001, true, 1}, PriceRow{4, 7000, false, 7000},
                      PriceRow{5, 10001, true, 1}, PriceRow{5, 10000, false, 10000}));

TEST_F(GarageTest, JeepLocksFromStoredProgressAndOwnedJeepsCostNothing) {
  launch({{"LockLevel", 4}, {"totalscore", 20000}});
  frames(1);
  // LockLevel 4 opens jeeps 2 to 4, so only jeep 5 keeps its lock.
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(active(lock(k)), k > 4) << "jeep " << k;
  gui().jeep3lock();  // owned already
  EXPECT_EQ(stored("totalscore"), 20000);
  EXPECT_EQ(stored("LockLevel"), 4) << "never lowered";
  // Jeep 5 is the only one still to pay for: 20000 less 10000 leaves 10000, and LockLevel rises
  // from 4 to 5.
  gui().jeep5lock();
  EXPECT_EQ(stored("totalscore"), 10000);
  EXPECT_EQ(stored("LockLevel"), 5);
}

TEST_F(GarageTest, TotalLabelsAfterTheDelayedRefreshAndEveryFrame) {
  launch({{"totalscore", 12500}});
  frames(1);
  EXPECT_EQ(text(scores().totalslevel), "12500 $");
  EXPECT_EQ(text(scores().Bestscore1), "12500 $");
  // Changes the store without going through the score object, so the label can only follow if the
  // total is read again each frame.
  app().prefs().setInt("totalscore", 40);
  frames(1);
  EXPECT_EQ(text(scores().Bestscore1), "40 $") << "a new stored total is on both labels next frame";
}

}  // namespace
}  // namespace flow_tests
