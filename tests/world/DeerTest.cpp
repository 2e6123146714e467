// The deer's walk along waypoints a to d: targets, arrival squares, turning and resting.

#include "WorldScene.h"
#include "platform/core/Math.h"
#include "world/deermovementpoints.h"

#include <gtest/gtest.h>

namespace {

using namespace world_tests;
using game::deermovementpoints;
using testing_support::TestApp;

// The legs a to b, b to c and c to d are each 20 units long, with a turn at b and at c. Tests move
// single points by overwriting a member before building the scene.
struct Waypoints {
  glm::vec3 a{20, 0, 0}, b{20, 0, 20}, c{0, 0, 20}, d{0, 0, 40};
};

json deerScene(glm::vec3 start, float speed, const Waypoints& w = {}) {
  return json::array({{{"name", "a"}, {"position", at(w.a)}},
                      {{"name", "b"}, {"position", at(w.b)}},
                      {{"name", "c"}, {"position", at(w.c)}},
                      {{"name", "d"}, {"position", at(w.d)}},
                      {{"name", "Deer"},
                       {"position", at(start)},
                       {"components",
                        {{{"type", "deermovementpoints"},
                          {"fields",
                           {{"pointa", "a"},
                            {"pointb", "b"},
                            {"pointc", "c"},
                            {"pointd", "d"},
                            {"speed", speed}}}}}}}});
}

// The heading flags as a word: "a", "b", "c", "d" or "rest".
std::string heading(const deermovementpoints& deer) {
  // Adding the bools counts the flags that are set. The walk should have at most one, so "several"
  // makes a broken state fail the comparison instead of passing as its first flag.
  const int count = deer.pA + deer.pB + deer.pC + deer.pD;
  if (count == 0) return "rest";
  if (count > 1) return "several";
  return deer.pA ? "a" : deer.pB ? "b" : deer.pC ? "c" : "d";
}

deermovementpoints& deer(TestApp& t) {
  return *t.object("Deer").get<deermovementpoints>();
}

// From the origin the route is about 80 units, or 8 s at speed 10, so 200 frames of 0.1 s leave
// ample time to see whether the deer starts over after d.
TEST(Deer, WalksTheRouteOnceAndRestsExactlyOnD) {
  TestApp t(scene(deerScene({0, 0, 0}, 10.0f)));
  std::vector<std::string> route{heading(deer(t))};
  for (int i = 0; i < 200; ++i) {
    t.frames(1, 0.1);
    // Records changes of heading only, so the list is the order of the legs however many frames
    // each one takes.
    if (heading(deer(t)) != route.back()) route.push_back(heading(deer(t)));
  }
  EXPECT_EQ(route, (std::vector<std::string>{"a", "b", "c", "d", "rest"}));
  const glm::vec3 resting = t.object("Deer").position();
  // Arrival counts within 1 unit in x and in z, so the deer may rest up to a corner of that square
  // away, about 1.41 units.
  EXPECT_LE(glm::distance(resting, glm::vec3(0, 0, 40)), 1.5f);
  const glm::quat facing = t.object("Deer").rotation();
  t.frames(20, 0.1);
  EXPECT_EQ(heading(deer(t)), "rest");
  EXPECT_EQ(t.object("Deer").position(), resting);
  EXPECT_EQ(t.object("Deer").rotation(), facing);
}

// The step would be 50 x 0.1 = 5 units with only 3 left, so it is cut to end exactly on a. The
// arrival test runs after the move in the same frame, which is why the heading is already b.
TEST(Deer, AStepLongerThanTheRestStopsOnTheWaypoint) {
  Waypoints w;
  w.a = {3, 0, 0};
  TestApp t(scene(deerScene({0, 0, 0}, 50.0f, w)));
  t.frames(1, 0.1);
  EXPECT_EQ(t.object("Deer").position(), w.a);
  EXPECT_EQ(heading(deer(t)), "b");
}

struct SquareCase {
  glm::vec3 offset;  // from waypoint a
  bool arrives;
};

class ArrivalSquare : public testing::TestWithParam<SquareCase> {};

// Speed 0, so the deer stays where it starts; only the test of a's square decides.
TEST_P(ArrivalSquare, BoundsIncludedAndHeightIgnored) {
  const Waypoints w;
  TestApp t(scene(deerScene(w.a + GetParam().offset, 0.0f)));
  t.frames(1);
  EXPECT_EQ(heading(deer(t)), GetParam().arrives ? "b" : "a");
}

// Offsets of exactly 1 count as inside and 1.01 as outside, in x and in z. An offset of 500 in
// height still arrives, because y is not compared.
INSTANTIATE_TEST_SUITE_P(Edges, ArrivalSquare,
                         testing::Values(SquareCase{{1, 0, -1}, true}, SquareCase{{-1, 0, 1}, true},
                                         SquareCase{{0, 500, 0}, true},
                                         SquareCase{{1.01f, 0, 0}, false},
                                         SquareCase{{0, 0, -1.01f}, false}));

// Speed scales the step but not the turn: after 3 s the deer faces a along the x axis and has not
// left the origin.
TEST(Deer, SpeedZeroTurnsTowardAButNeverMoves) {
  TestApp t(scene(deerScene({0, 0, 0}, 0.0f)));
  t.frames(30, 0.1);
  EXPECT_EQ(t.object("Deer").position(), glm::vec3(0, 0, 0));
  EXPECT_TRUE(sameRotation(t.object("Deer").rotation(), platform::lookRotation({1, 0, 0})));
  EXPECT_EQ(heading(deer(t)), "a");
}

// The squares are tested in the order a to d, and a later match overrides an earlier one. At
// (50.2, 0.2) the deer is inside both b's and c's square, and c's result, heading for d, wins.
TEST(Deer, OverlappingSquaresGiveTheLaterWaypoint) {
  Waypoints w;
  w.b = {50, 0, 0};
  w.c = {50.5f, 0, 0.5f};  // b's and c's squares overlap around (50, 0)
  TestApp t(scene(deerScene({50.2f, 0, 0.2f}, 0.0f, w)));
  t.frames(1);
  EXPECT_EQ(heading(deer(t)), "d");

  // At this shared point a's square would send the deer to b and d's would make it rest; d is
  // tested last, so it rests.
  w.d = w.a;  // a's and d's squares are the same
  TestApp onBoth(scene(deerScene(w.a, 0.0f, w)));
  onBoth.frames(1);
  EXPECT_EQ(heading(deer(onBoth)), "rest");
}

// The arrival tests do not look at the current heading. A deer on its way to c that stands in a's
// square is sent to b again.
TEST(Deer, CrossingAnEarlierSquareSendsItBack) {
  TestApp t(scene(deerScene({0, 0, 0}, 0.0f)));
  t.frames(1);
  auto& d = deer(t);
  // Both flags are changed together to keep exactly one set, as heading expects.
  d.pA = false;
  d.pC = true;
  t.object("Deer").setPosition({20.5f, 0, 0.5f});  // inside a's square
  t.frames(1);
  EXPECT_EQ(heading(d), "b");
}

// Starting inside a's square: the first frame still turns and steps toward a, then moves on.
TEST(Deer, AHighWaypointIsReachedByXAndZWhileTheWalkClimbs) {
  Waypoints w;
  // The waypoint lies 30 units up but within 1 unit of the start in x and z, so the deer is
  // already inside the square on its first frame.
  w.a = {0.5f, 30, 0.5f};
  TestApp t(scene(deerScene({0, 0, 0}, 2.0f, w)));
  t.frames(1, 0.5);  // a long frame: the turn reaches its goal at once
  EXPECT_TRUE(sameRotation(t.object("Deer").rotation(), platform::lookRotation(w.a)));
  const glm::vec3 p = t.object("Deer").position();
  // Speed 2 for 0.5 s gives a step of 1 unit, measured along the slope. The direction is almost
  // straight up, so nearly all of the step goes into y.
  EXPECT_NEAR(glm::length(p), 1.0f, 1e-5f) << "one step of speed x frame time in 3-D";
  EXPECT_GT(p.y, 0.9f);
  EXPECT_EQ(heading(deer(t)), "b") << "x within a unit of a's, however high it is";
}

// The deer starts half a unit from a, inside its square. With time frozen it neither steps nor
// turns, yet the heading moves on to b because the test does not depend on frame time.
TEST(Deer, AtTimeScaleZeroItStandsButTheArrivalTestsRun) {
  const Waypoints w;
  TestApp t(scene(deerScene(w.a + glm::vec3(0.5f, 0, 0), 5.0f)));
  t->setTimeScale(0.0f);
  t.frames(5);
  EXPECT_EQ(t.object("Deer").position(), w.a + glm::vec3(0.5f, 0, 0));
  EXPECT_EQ(t.object("Deer").rotation(), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(heading(deer(t)), "b");
}

}  // namespace
