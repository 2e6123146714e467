#pragma once
// Small inline scenes of scenery components.

#include "support/TestApp.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace world_tests {

using testing_support::json;

inline testing_support::TestAppOptions scene(json objects) {
  testing_support::TestAppOptions options;
  options.scenes = {testing_support::sceneDoc("World", 0, std::move(objects))};
  options.withGame = true;
  return options;
}

inline json at(glm::vec3 p) {
  return {p.x, p.y, p.z};
}

// Same orientation, whichever sign the quaternion has.
inline bool sameRotation(glm::quat a, glm::quat b, float tolerance = 1e-5f) {
  return std::abs(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) - 1.0f) < tolerance;
}

}  // namespace world_tests
