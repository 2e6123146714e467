#pragma once
// Rotation and movement helpers shared by game code. Right-handed, +Y up, forward +Z.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace platform {

// Rotation that maps local +Z onto `forward`, keeping +Y up. A zero direction gives identity.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0.0f, 1.0f, 0.0f});

// Spherical interpolation whose factor is clamped to [0, 1].
glm::quat slerpClamped(glm::quat from, glm::quat to, float t);

// Steps `current` toward `target` by at most `maxDistance`, never past it.
glm::vec3 moveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

// Rotation by Euler angles in degrees, applied in the order z, x, y (about the object's own axes).
glm::quat eulerDegrees(glm::vec3 degrees);
glm::vec3 toEulerDegrees(glm::quat q);

// Drops the fraction (toward zero), held within the 32-bit range (NaN gives 0).
int32_t truncateToInt(double value);

// Rounds halves away from zero, held within the range of long long (NaN gives 0).
long long roundHalfAway(double value);

// A number rounded to a whole number, written with at least two digits ("05", "750", "-03").
std::string twoDigit(double value);

}  // namespace platform
