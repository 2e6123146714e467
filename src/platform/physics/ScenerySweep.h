#pragma once
// How far a ball gets through the solid scenery (static colliders and terrain) before it meets
// it; moving bodies and trigger volumes let it pass. For views that must stay out of rocks
// and hills rather than for gameplay.

#include <glm/glm.hpp>

namespace platform {

class PhysicsWorld;

// The share of the way from `from` to `to`, 0 to 1, that a ball of `radius` travels before it
// touches solid scenery; 1 when the way is clear.
float clearShareOfSweep(PhysicsWorld& world, glm::vec3 from, glm::vec3 to, float radius);

}  // namespace platform
