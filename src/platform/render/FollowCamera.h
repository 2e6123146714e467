#pragma once
// Keeps its object behind a target and looking at it, with some lag so the view feels smooth,
// and out of the solid scenery between the two.
// Presentation only: it follows on real time, so the view settles even while the game is
// frozen.

#include "platform/reflect/Registry.h"

namespace platform {

class FollowCamera : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef target;
  glm::vec3 offset{0.0f, 3.0f, -7.0f};  // in the target's frame
  glm::vec3 lookOffset{0.0f, 1.0f, 4.0f};
  float stiffness = 6.0f;  // 1/s: how quickly it catches up

  void onEnable() override { snap_ = true; }
  void afterFrame() override;

 private:
  glm::vec3 keptOutOfScenery(glm::vec3 pivot, glm::vec3 wanted);
  bool snap_ = true;
};

// Circles a target, looking at it (the finish cameras).
class OrbitCamera : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef target;
  float radius = 9.0f;
  float height = 3.5f;
  float degreesPerSecond = 25.0f;
  float angle = 0.0f;  // degrees

  void afterFrame() override;
};

// Keeps its object at a fixed offset above a target (a pointer over the player's car).
class FollowTarget : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef target;
  glm::vec3 offset{0.0f, 3.0f, 0.0f};  // in world space

  void afterFrame() override;
};

}  // namespace platform
