#pragma once
// A collision object that stands where its scene object stands, offset by its collider's
// centre. The pose it was last placed at is kept, so that only objects the game moved (their
// parents included) are placed again; the world pose is only worked out again once a
// transform along the object's parent chain has been written.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

class btCollisionObject;

namespace platform {

class SceneObject;

struct FollowedPose {
  SceneObject* object = nullptr;
  glm::vec3 centre{0.0f};
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t chainVersion = 0;  // of the object when the pose was last read

  // Places `body` on the object's pose now; a pose that is not finite leaves it where it was.
  void place(btCollisionObject& body);
  // Places `body` again if its object moved since; true when it did.
  bool follow(btCollisionObject& body);
};

}  // namespace platform
