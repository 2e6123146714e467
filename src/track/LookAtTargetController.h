#pragma once
// Turns its object, after all per-frame updates, toward the first target of the running level
// that is still in the scene.

#include "platform/reflect/Registry.h"

#include <vector>

namespace game {

using TransformList = std::vector<platform::ObjectRef>;

class LookAtTargetController : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  TransformList Target;
  std::vector<platform::ObjectRef> Targets;
  TransformList Target1, Target2, Target3, Target4, Target5, Target6, Target7, Target8, Target9,
      Target10;
  bool smooth = true;
  float damping = 6.0f;

  void afterFrame() override;

 private:
  platform::SceneObject* currentTarget(int32_t level);
  void turnToward(glm::vec3 target);

  platform::ObjectRef tarObj, tarObj1, tarObj2, tarObj3, tarObj4, tarObj5, tarObj6, tarObj7,
      tarObj8, tarObj9, tarObj10;
};

}  // namespace game
