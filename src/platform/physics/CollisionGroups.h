#pragma once
// Who collides with whom. Bodies meet everything; kinematic bodies only dynamic ones and trigger
// volumes; static colliders and terrain only dynamic bodies; trigger volumes only bodies.

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace platform::collision {

constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kTrigger = btBroadphaseProxy::SensorTrigger;

constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kKinematicMask = kDynamic | kTrigger;
constexpr int kStaticMask = kDynamic;
constexpr int kTriggerMask = kDynamic | kKinematic;

// Rays that look for ground: anything solid, never a trigger volume.
constexpr int kGroundRayMask = btBroadphaseProxy::AllFilter & ~kTrigger;

// Tells our collision objects apart through their user index.
enum class Role : int { None = 0, Body = 1, Terrain = 2 };

}  // namespace platform::collision
