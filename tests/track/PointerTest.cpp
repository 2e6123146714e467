// The target pointer: which target it picks, and how it turns toward it.

#include "FlowObjects.h"
#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace track_tests;
using testing_support::TestApp;

json target(const std::string& name, glm::vec3 at) {
  return {{"name", name}, {"position", {at.x, at.y, at.z}}};
}

json pointer(const std::string& name, json fields) {
  return {{"name", name},
          {"components", {{{"type", "LookAtTargetController"}, {"fields", fields}}}}};
}

// The pointer has no position of its own, and the targets lie around it in different directions,
// so the angle to each one tells which was picked. T3 is also 5 units higher, which makes the
// pitch matter.
json pointerScene(json pointerFields) {
  return json::array({target("T0", {10, 0, 0}), target("T1", {0, 0, 10}), target("T2", {-10, 0, 0}),
                      target("T3", {0, 5, -10}), pointer("Pointer", std::move(pointerFields))});
}

// Angle in degrees between the pointer's forward and the direction to the object.
float offAngle(TestApp& t, const std::string& pointerName, const std::string& targetName) {
  auto& p = t.object(pointerName);
  const glm::vec3 to = glm::normalize(t.object(targetName).position() - p.position());
  // atan2 of the cross and dot lengths stays accurate close to 0 degrees, where acos of the dot
  // product loses precision. The 0.01 degree limits in the tests depend on that.
  return glm::degrees(
      std::atan2(glm::length(glm::cross(p.forward(), to)), glm::dot(p.forward(), to)));
}

// The private slot as the console shows it.
json slot(TestApp& t, const std::string& name) {
  // Reads the field through the component's type description, since the slot is not accessible
  // from C++ here. A filled slot gives an object with the target's name under "object", an empty
  // one gives null.
  platform::Component* c = t.object("Pointer").component("LookAtTargetController");
  return c->type().field(name)->get(*c, t->registry());
}

// Removing three of the four before the first frame leaves T3 as the first target still present
// when the list is searched.
TEST(Pointer, PicksTheFirstPresentTargetAndSkipsRemovedOnes) {
  TestApp t(gameScene(pointerScene({{"Target", {"T0", "T1", "T2", "T3"}}, {"smooth", false}})));
  for (const char* gone : {"T0", "T1", "T2"}) t.scene().remove(t.object(gone));
  t.frames(1);
  EXPECT_EQ(slot(t, "tarObj")["object"], "T3");
  EXPECT_LT(offAngle(t, "Pointer", "T3"), 0.01f) << "pitched toward a higher target too";
}

// Inactive and removed are different here: an inactive T0 is still followed, while a removed T0
// gives way to T1. Once T1 is gone too, the pointer holds its last rotation.
TEST(Pointer, KeepsADeactivatedTargetAndTheLastRotationWhenAllAreGone) {
  TestApp t(gameScene(pointerScene({{"Target", {"T0", "T1"}}, {"smooth", false}})));
  t.object("T0").setActive(false);
  t.frames(1);
  EXPECT_LT(offAngle(t, "Pointer", "T0"), 0.01f);

  t.scene().remove(t.object("T0"));
  t.frames(1);
  EXPECT_LT(offAngle(t, "Pointer", "T1"), 0.01f);

  const glm::quat before = t.object("Pointer").rotation();
  t.scene().remove(t.object("T1"));
  t.frames(3);
  EXPECT_EQ(t.object("Pointer").rotation(), before);
}

// The turn covers a share of the remaining angle equal to frame time times damping. With a damping
// of 6, a frame of 1/60 s gives 0.1, so 90 degrees shrink by 9 to 81. A frame of 0.2 s gives 1.2,
// which is cut to 1 and ends exactly on the target.
TEST(Pointer, SmoothTurnUsesFrameTimeTimesDampingLimitedToOne) {
  TestApp t(gameScene(pointerScene({{"Target", {"T0"}}})));  // 90 degrees to the side
  t.frames(1, 1.0 / 60.0);
  EXPECT_NEAR(offAngle(t, "Pointer", "T0"), 81.0f, 0.01f) << "a tenth of the way";
  t.frames(1, 0.2);
  EXPECT_LT(offAngle(t, "Pointer", "T0"), 0.01f) << "factor 1.2 counts as 1";
}

TEST(Pointer, AtTimeScaleZeroOnlyTheSnappingPointerTurns) {
  json objects = pointerScene({{"Target", {"T0"}}});
  objects.push_back(pointer("Snapper", {{"Target", {"T0"}}, {"smooth", false}}));
  TestApp t(gameScene(objects));
  t.frames(1, 0.0);  // the flow's start-up sets the time scale; freeze after it
  t->setTimeScale(0.0f);
  // The snapping pointer already turned in the first frame, so it is set back to identity; only a
  // turn made while time is frozen can bring it onto T0 again.
  t.object("Snapper").setRotation(glm::quat(1, 0, 0, 0));
  t.frames(3);
  // The smooth pointer never left its starting angle: the first frame had zero length and the
  // later ones a zero time scale, so its share of the turn was 0.
  EXPECT_NEAR(offAngle(t, "Pointer", "T0"), 90.0f, 0.01f);
  EXPECT_LT(offAngle(t, "Snapper", "T0"), 0.01f);
}

// The three lists name different targets, so the direction shows which one was read. Level 5 uses
// Target4, and tarObj stays empty although Target has an entry.
TEST(Pointer, EachLevelReadsOnlyItsOwnListAndLevelsAboveTenKeepTheRotation) {
  const json fields = {
      {"Target", {"T0"}}, {"Target4", {"T1"}}, {"Target10", {"T2"}}, {"smooth", false}};
  {
    TestApp t(gameScene(pointerScene(fields), {{"levels", 5}}));
    t.frames(1);
    EXPECT_LT(offAngle(t, "Pointer", "T1"), 0.01f);
    EXPECT_EQ(slot(t, "tarObj4")["object"], "T1");
    EXPECT_TRUE(slot(t, "tarObj").is_null());
  }
  // Target10 is filled, yet level 11 does not read it. Level 0 falls outside the range at the
  // other end and behaves the same way.
  for (int level : {11, 15, 0}) {
    TestApp t(gameScene(pointerScene(fields), {{"levels", level}}));
    t.frames(2);
    EXPECT_EQ(t.object("Pointer").rotation(), glm::quat(1, 0, 0, 0)) << "level " << level;
    EXPECT_TRUE(slot(t, "tarObj10").is_null());
  }
}

}  // namespace
