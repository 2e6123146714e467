#pragma once
// How far below the horizon the sky can show. From a camera over a terrain, a view ray that
// falls steeply enough meets the ground before it leaves the terrain's area, so the sky needs
// drawing only above the steepest ray that can still pass its edge (or the far plane) without
// meeting it. Elsewhere (outside the terrain, below it) the sky can show in any direction.

#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/GroundSkyline.h"

#include <glm/glm.hpp>

#include <optional>
#include <span>

namespace platform::shell {

// The terrain's box in the world: its area and its lowest point (its highest is not needed).
struct GroundBox {
  glm::vec3 lo{0.0f}, hi{0.0f};
};

// The lowest elevation, in radians from -pi/2 (straight down) to 0, of a view ray that can
// reach the sky from `eye`: all of them when no ground is given.
float lowestSkyElevation(glm::vec3 eye, const std::optional<GroundBox>& ground, float farPlane);

// The lowest elevations for the corners of a dome round the eye in `corners.size()` equal
// segments, the first corner at azimuth 0: none below `lowest`, each as high as it can be while
// the straight edges on either side keep under the skyline over the segments they span.
void skyCorners(const GroundSkyline& skyline, float lowest, std::span<float> corners);

// Whether any view ray comes near enough the sun for its disc or glow to show: within
// glsl::kSunGlowReachDegrees of it.
bool sunGlowInView(const CameraView& view, glm::vec3 towardsSun);

}  // namespace platform::shell
