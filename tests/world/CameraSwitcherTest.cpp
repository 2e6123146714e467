// The camera switcher: which cameras each index shows, and stepping with the camera button.

#include "WorldScene.h"
#include "world/Changecam.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace world_tests;
using game::Changecam;
using testing_support::TestApp;

// Names the objects cam1 to cam7 after the fields that refer to them, so one string serves as
// both. The number of OffectTypes entries is a parameter because it sets how far ChangeCamera can
// step.
json cameraScene(int offectEntries) {
  json objects = json::array();
  // Starts as an empty array, so zero entries gives an empty list and not a missing field.
  json fields = {{"OffectTypes", json::array()}};
  for (int i = 1; i <= 7; ++i) {
    const std::string name = "cam" + std::to_string(i);
    objects.push_back({{"name", name}});
    fields[name] = name;
  }
  for (int i = 0; i < offectEntries; ++i) {
    objects.push_back({{"name", "Type" + std::to_string(i)}});
    fields["OffectTypes"].push_back("Type" + std::to_string(i));
  }
  objects.push_back(
      {{"name", "Switcher"}, {"components", {{{"type", "Changecam"}, {"fields", fields}}}}});
  return objects;
}

// Active flags of cam1..cam7 as a word, "1000000" for the first alone.
std::string shown(TestApp& t) {
  std::string s;
  for (int i = 1; i <= 7; ++i) s += t.object("cam" + std::to_string(i)).activeSelf() ? '1' : '0';
  return s;
}

Changecam& switcher(TestApp& t) {
  return *Changecam::Instance(t.app());
}

// One index and the cameras it should leave active, written as the word that shown returns.
struct SetCase {
  int camIndex;
  const char* expected;  // from all seven active
  bool applies;          // false: the cameras are left alone
};

class CameraSet : public testing::TestWithParam<SetCase> {};

// The second half tells a set that is applied every frame from one applied once. For index 0,
// "1000000" becomes "0000000" when cam1 is switched off, and the next frame restores it. For index
// 3, "1111111" becomes "0111111" and stays so.
TEST_P(CameraSet, IsAppliedEveryFrame) {
  TestApp t(scene(cameraScene(2)));
  switcher(t).camIndex = GetParam().camIndex;
  t.frames(1);
  EXPECT_EQ(shown(t), GetParam().expected);
  // Someone else switches cam1: the set puts it back on the next frame, or leaves it.
  t.object("cam1").setActive(!t.object("cam1").activeSelf());
  const std::string touched = shown(t);
  t.frames(1);
  EXPECT_EQ(shown(t), GetParam().applies ? GetParam().expected : touched);
}

// Indices 2 and 5 show the same five cameras. The others that leave the cameras alone cover gaps
// inside the range (3, 4), the value just past the last set (6), a negative one and a large one.
INSTANTIATE_TEST_SUITE_P(Table, CameraSet,
                         testing::Values(SetCase{0, "1000000", true}, SetCase{1, "0100000", true},
                                         SetCase{2, "0011111", true}, SetCase{3, "1111111", false},
                                         SetCase{4, "1111111", false}, SetCase{5, "0011111", true},
                                         SetCase{6, "1111111", false},
                                         SetCase{-1, "1111111", false},
                                         SetCase{112, "1111111", false}));

struct StepCase {
  int entries;
  std::vector<int> indices;  // camIndex after each call, from 0
};

class ChangeCamera : public testing::TestWithParam<StepCase> {};

// With n entries the index runs from 0 to n and then wraps, which is n + 1 positions. Two entries
// give 1, 2, 0, 1. No frame is needed, since the method changes camIndex at once.
TEST_P(ChangeCamera, RunsThroughEntriesPlusOnePositions) {
  TestApp t(scene(cameraScene(GetParam().entries)));
  std::vector<int> seen;
  for (size_t i = 0; i < GetParam().indices.size(); ++i) {
    switcher(t).ChangeCamera();
    seen.push_back(switcher(t).camIndex);
  }
  EXPECT_EQ(seen, GetParam().indices);
}

// With no entries the single position is 0, so each call stays there. Each other row goes on past
// the wrap to show that counting starts afresh.
INSTANTIATE_TEST_SUITE_P(Entries, ChangeCamera,
                         testing::Values(StepCase{0, {0, 0, 0}}, StepCase{1, {1, 0, 1, 0}},
                                         StepCase{2, {1, 2, 0, 1}}, StepCase{3, {1, 2, 3, 0, 1}}));

// Stepping to 3 is allowed with three entries, but no camera set belongs to that index, so the
// picture from index 2 remains.
TEST(ChangeCamera, AtThreeTheCamerasStayAsSetTwoLeftThem) {
  TestApp t(scene(cameraScene(3)));
  switcher(t).ChangeCamera();
  switcher(t).ChangeCamera();
  // The cameras change in the frame, not in ChangeCamera, so set 2 has to be applied here before
  // the index moves on.
  t.frames(1);
  ASSERT_EQ(shown(t), "0011111");
  switcher(t).ChangeCamera();
  t.frames(2);
  EXPECT_EQ(switcher(t).camIndex, 3);
  EXPECT_EQ(shown(t), "0011111");
}

// An index beyond the range returns to 0 in one call instead of stepping on. With six entries 5 is
// still inside, so it moves to 6. INT_MAX has no successor in an int, and it must give 0 as well.
TEST(ChangeCamera, FromAboveTheRangeGoesBackToZero) {
  struct Case {
    int entries, from, to;
  };
  for (const Case c : {Case{2, 5, 0}, Case{6, 5, 6}, Case{2, 112, 0}, Case{2, INT_MAX, 0}}) {
    TestApp t(scene(cameraScene(c.entries)));
    switcher(t).camIndex = c.from;
    switcher(t).ChangeCamera();
    EXPECT_EQ(switcher(t).camIndex, c.to) << c.entries << " entries, from " << c.from;
  }
}

}  // namespace
