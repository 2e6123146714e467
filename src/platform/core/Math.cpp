/*
 * Rotation, movement and number helpers without shared state. Degenerate input such as a zero
 * direction, a NaN or a value out of range is mostly caught before the step it would spoil.
 */
#include "platform/core/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
  const float len = glm::length(forward);
  // Written as a negation so that a NaN length also gives identity.
  if (!(len > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 f = forward / len;
  glm::vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // Looking straight up or down: any right vector perpendicular to f will do.
    right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), f);
    // Reached when up and f both lie along Z, where the second cross product vanishes too.
    if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);
  }
  right = glm::normalize(right);
  const glm::vec3 newUp = glm::cross(f, right);
  glm::mat3 basis(right, newUp, f);  // columns: local X, Y, Z in world space
  return glm::normalize(glm::quat_cast(basis));
}

glm::quat slerpClamped(glm::quat from, glm::quat to, float t) {
  // A NaN factor fails this comparison as well and returns the start.
  if (!(t > 0.0f)) return from;
  if (t >= 1.0f) return to;
  return glm::normalize(glm::slerp(from, to, t));
}

glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  const glm::vec3 delta = target - current;
  const float dist = glm::length(delta);
  // Returning the target itself ends the movement exactly, without rounding. The zero test matters
  // for a negative maxDistance, which would otherwise lead to a division by zero.
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

glm::quat eulerDegrees(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 toEulerDegrees(glm::quat q) {
  // Inverse of eulerDegrees (y * x * z order).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the element just past 1, where asin would give NaN.
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of pitch, y and z turn about the same axis and cannot be told apart, so the
    // whole turn goes to y and z is set to 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return glm::degrees(glm::vec3(x, y, z));
}

int32_t truncateToInt(double value) {
  // Casting a NaN or an out-of-range double to int is undefined, hence the three tests; -2.7
  // passes them and gives -2.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

long long roundHalfAway(double value) {
  // llround of a value beyond the range is unspecified; 2^63 is exact as a double.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (std::isnan(value)) return 0;
  if (value >= kTwoTo63) return std::numeric_limits<long long>::max();
  if (value <= -kTwoTo63) return std::numeric_limits<long long>::min();
  return static_cast<long long>(std::llround(value));
}

std::string twoDigit(double value) {
  // The sign is judged after rounding, so -0.4 gives "00" and -3.2 gives "-03".
  const long long n = roundHalfAway(value);
  char buf[32];
  if (n < 0) {
    // Negated unsigned, which LLONG_MIN survives.
    std::snprintf(buf, sizeof buf, "-%02llu", 0ULL - static_cast<unsigned long long>(n));
  } else {
    std::snprintf(buf, sizeof buf, "%02lld", n);
  }
  return buf;
}

}  // namespace platform
