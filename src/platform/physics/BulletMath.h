/*
 * Converts vectors and quaternions both ways between glm and Bullet, builds Bullet transforms from
 * glm poses, and detects NaN or infinite components.
 */
#pragma once
// Conversions between glm and Bullet's vector types.

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace platform {

inline btVector3 toBt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
// Bullet's constructor takes w last and glm's takes it first; mixing up the two orders still
// compiles but gives a wrong rotation.
inline btQuaternion toBt(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline glm::quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform toBt(glm::vec3 position, glm::quat rotation) {
  return btTransform(toBt(rotation), toBt(position));
}

inline bool isFinite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(glm::quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace platform
