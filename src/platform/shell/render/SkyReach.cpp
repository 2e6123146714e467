#include "platform/shell/render/SkyReach.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace platform::shell {

float lowestSkyElevation(glm::vec3 eye, const std::optional<GroundBox>& ground, float farPlane) {
  constexpr float kStraightDown = -glm::half_pi<float>();
  if (!ground) return kStraightDown;
  const GroundBox& g = *ground;
  const float above = eye.y - g.lo.y;
  // Along the shortest way out of the area a ray passes its edge soonest; the far plane cuts
  // every ray sooner than half its distance would say.
  const float out =
      std::min({eye.x - g.lo.x, g.hi.x - eye.x, eye.z - g.lo.z, g.hi.z - eye.z, farPlane * 0.5f});
  if (!(above > 0.0f) || !(out > 0.0f) || above > farPlane * 0.5f) return kStraightDown;
  return -std::atan(above / out);
}

}  // namespace platform::shell
