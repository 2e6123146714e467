/*
 * Picks a ground colour from height, slope and position, with repeatable noise to break up the
 * bands.
 */
#include "platform/shell/render/GroundColours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::shell {

namespace {

// Gives 0 to 1 from the low 16 bits. It depends on the coordinates alone, so neighbouring cells
// agree on the corners they share.
float hash(int32_t x, int32_t y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float valueNoise(glm::vec2 p) {
  const glm::vec2 cell = glm::floor(p), f = p - cell;
  // Eases the weights so that they flatten out at cell borders, where plain linear ones would show
  // creases.
  const glm::vec2 u = f * f * (3.0f - 2.0f * f);
  const auto x = static_cast<int32_t>(cell.x), y = static_cast<int32_t>(cell.y);
  const float bottom = glm::mix(hash(x, y), hash(x + 1, y), u.x);
  const float top = glm::mix(hash(x, y + 1), hash(x + 1, y + 1), u.x);
  return glm::mix(bottom, top, u.y);
}

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

const glm::vec3 kLush{0.25f, 0.42f, 0.15f};
const glm::vec3 kDry{0.52f, 0.55f, 0.26f};
const glm::vec3 kEarth{0.47f, 0.37f, 0.25f};
const glm::vec3 kRock{0.47f, 0.45f, 0.42f};

}  // namespace

glm::vec3 groundColour(float height, float slope, glm::vec2 at) {
  const float patch = valueNoise(at * 0.045f);
  const float grain = valueNoise(at * 0.6f + glm::vec2(17.0f, 5.0f));
  glm::vec3 c =
      glm::mix(kLush, kDry, std::clamp(height * 1.1f + (patch - 0.5f) * 0.5f, 0.0f, 1.0f));
  // Grain shifts the slope by up to 0.04 either way, which roughens the border between grass and
  // earth.
  c = glm::mix(c, kEarth, smoothstep(0.12f, 0.3f, slope + (grain - 0.5f) * 0.08f));
  // Rock is mixed last and so covers the earth: half at slope 0.41, fully from 0.5.
  return glm::mix(c, kRock, smoothstep(0.32f, 0.5f, slope));
}

}  // namespace platform::shell
