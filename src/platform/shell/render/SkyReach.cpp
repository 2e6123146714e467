#include "platform/shell/render/SkyReach.h"

#include "platform/shell/render/Shaders.h"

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

void skyCorners(const GroundSkyline& skyline, float lowest, std::span<float> corners) {
  const size_t n = corners.size();
  if (n == 0) return;
  const float segment = glm::two_pi<float>() / static_cast<float>(n);
  const auto under = [&](size_t k) {
    const float from = static_cast<float>(k) * segment;
    return std::max(lowest, skyline.lowestElevation(from, from + segment));
  };
  // A straight edge between two corners bulges upwards, towards the eye, where they are above
  // the horizon: by as much as 1 / cos(half a segment) in the tangent of the elevation.
  const float bulge = std::cos(segment * 0.5f);
  float before = under(n - 1);
  for (size_t k = 0; k < n; ++k) {
    const float after = under(k);
    const float corner = std::min(before, after);
    corners[k] = corner > 0.0f ? std::atan(std::tan(corner) * bulge) : corner;
    before = after;
  }
}

bool sunGlowInView(const CameraView& view, glm::vec3 towardsSun) {
  constexpr float kGlowReach = glm::radians(static_cast<float>(glsl::kSunGlowReachDegrees));
  const float x = view.projection[0][0], y = view.projection[1][1];
  if (!(x > 0.0f) || !(y > 0.0f)) return true;
  const float cornerAngle = std::atan(std::sqrt(1.0f / (x * x) + 1.0f / (y * y)));
  const float fromSun = std::acos(
      std::clamp(glm::dot(glm::normalize(view.forward), glm::normalize(towardsSun)), -1.0f, 1.0f));
  return fromSun < cornerAngle + kGlowReach;
}

}  // namespace platform::shell
