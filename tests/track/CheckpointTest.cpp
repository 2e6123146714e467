// The checkpoint chain and the self-removing checkpoint marker.

#include "FlowObjects.h"
#include "track/Checkpointmanager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace track_tests;
using game::Checkpointmanager;
using testing_support::TestApp;

struct ChainCase {
  const char* name;
  int currentCP;  // as the scene sets it
  int entries;    // length of ckharray
  std::set<int> initiallyActive;
  int calls;
  int expectedCP;
  std::set<int> expectedActive;
  bool completes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.name;
}

// Creates objects C0, C1 and so on, then a Chain object whose ckharray lists them by name in the
// same order. The index in initiallyActive is therefore also the index in the list.
json chainScene(const ChainCase& c) {
  json objects = json::array();
  json list = json::array();
  for (int i = 0; i < c.entries; ++i) {
    const std::string name = "C" + std::to_string(i);
    objects.push_back({{"name", name}, {"active", c.initiallyActive.count(i) != 0}});
    list.push_back(name);
  }
  objects.push_back({{"name", "Chain"},
                     {"components",
                      {{{"type", "Checkpointmanager"},
                        {"fields", {{"CurrentCP", c.currentCP}, {"ckharray", list}}}}}}});
  return objects;
}

class ChainStep : public testing::TestWithParam<ChainCase> {};

// Calls the step method directly, without frames in between, and compares three results: the
// counter, the set of active checkpoints and whether completion began.
TEST_P(ChainStep, ActivatesTheNextAndCompletesAfterTheTenth) {
  const ChainCase& c = GetParam();
  TestApp t(gameScene(chainScene(c)));
  t.frames(1);
  auto* chain = Checkpointmanager::Instance(t.app());
  ASSERT_NE(chain, nullptr);
  for (int i = 0; i < c.calls; ++i) chain->cgkpoitckh();

  EXPECT_EQ(chain->CurrentCP, c.expectedCP);
  // Collecting indices into a set compares all entries at once, so a checkpoint wrongly left on
  // shows up as well as one wrongly left off.
  std::set<int> active;
  for (int i = 0; i < c.entries; ++i)
    if (t.object("C" + std::to_string(i)).activeSelf()) active.insert(i);
  EXPECT_EQ(active, c.expectedActive);
  EXPECT_EQ(gui(t).iscompletetest, c.completes) << "the level completion starts";
}

const std::set<int> kFirstFive = {0, 1, 2, 3, 4};

// A step switches the current entry off and the next one on, leaving the others alone: from 5 with
// C0 to C5 active, C5 goes off, C6 comes on and C0 to C4 stay. At 9 there is no next entry, so the
// step completes the level and C9 stays active. Counters outside 0 to 9 change nothing. With four
// entries the counter still runs to 9, but after C3 goes off nothing is left to show.
INSTANTIATE_TEST_SUITE_P(
    Table, ChainStep,
    testing::Values(
        ChainCase{"NineStepsReachTheLast", 0, 10, {0}, 9, 9, {9}, false},
        ChainCase{"TenthStepCompletes", 0, 10, {0}, 10, 9, {9}, true},
        ChainCase{"EleventhStepStaysOnTheLast", 0, 10, {0}, 11, 9, {9}, true},
        ChainCase{"OneStepFromFive", 5, 10, {0, 1, 2, 3, 4, 5}, 1, 6, {0, 1, 2, 3, 4, 6}, false},
        ChainCase{"FromNineAtOnceCompletes", 9, 10, {9}, 1, 9, {9}, true},
        ChainCase{"BelowZeroDoesNothing", -1, 10, {0}, 3, -1, {0}, false},
        ChainCase{"AboveNineDoesNothing", 10, 10, {0, 9}, 3, 10, {0, 9}, false},
        ChainCase{"ShortListStillCounts", 0, 4, {0}, 9, 9, {}, false},
        ChainCase{"ShortListCompletesOnTheTenth", 0, 4, {0}, 10, 9, {}, true}),
    [](const testing::TestParamInfo<ChainCase>& row) { return std::string(row.param.name); });

TEST(Chkpoindf, OnlyThePlayersCarRemovesTheMarker) {
  TestApp t(gameScene(
      json::array({{{"name", "Marker"}, {"components", {{{"type", "Chkpoindf"}}}}},
                   {{"name", "Car"}, {"tag", "Player"}},
                   {{"name", "Hazard"}, {"tag", "Enemy"}},
                   {{"name", "Opponent"}, {"tag", "Enemytag"}},
                   {{"name", "Chain"}, {"components", {{{"type", "Checkpointmanager"}}}}}})));
  t.frames(1);
  // The reference is taken while the marker exists, because looking it up by path after its
  // removal would throw in object().
  const platform::ObjectRef marker(t.object("Marker"));
  t.scene().deliverContact(t.object("Marker"), t.object("Hazard"), true);
  t.scene().deliverContact(t.object("Marker"), t.object("Opponent"), true);
  EXPECT_TRUE(marker.present());

  // The chain's own volume does not react to the car.
  t.scene().deliverContact(t.object("Chain"), t.object("Car"), true);
  // The manager has no fields in this scene, so 0 is its starting value; a reaction to the car
  // would have moved it to 1.
  EXPECT_EQ(Checkpointmanager::Instance(t.app())->CurrentCP, 0);

  t.scene().deliverContact(t.object("Marker"), t.object("Car"), true);
  EXPECT_FALSE(marker.present());
  t.frames(2);
  EXPECT_EQ(t.scene().findByPath("Marker"), nullptr);
}

}  // namespace
