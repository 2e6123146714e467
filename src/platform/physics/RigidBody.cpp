/*
 * Ties a body component to the scene's physics world and keeps its fields usable. Enabling resets
 * the reported motion and registers the body; disabling or destroying it unregisters and resets
 * again, so a body outside the world reports zero velocity. A separate pass replaces field values
 * that the simulation could not work with.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Application.h"

#include <cmath>

namespace platform {

void RigidBody::describe(Registry& r) {
  r.add<RigidBody>("RigidBody")
      .field("mass", &RigidBody::mass)
      .field("isKinematic", &RigidBody::isKinematic)
      .field("linearDamping", &RigidBody::linearDamping)
      .field("angularDamping", &RigidBody::angularDamping)
      .field("centerOfMass", &RigidBody::centerOfMass)
      .readOnly("velocity", &RigidBody::velocity_)
      .readOnly("speed", &RigidBody::speed_);
}

RigidBody::~RigidBody() {
  leaveWorld();
}

void RigidBody::onEnable() {
  velocity_ = glm::vec3(0.0f);
  speed_ = 0.0f;
  world_ = scene().physics();
  if (world_) world_->add(*this);
}

void RigidBody::onDisable() {
  leaveWorld();
}

void RigidBody::leaveWorld() {
  if (world_) world_->remove(*this);
  // With the pointer cleared, the destructor's call after onDisable does not remove the body
  // twice.
  world_ = nullptr;
  velocity_ = glm::vec3(0.0f);
  speed_ = 0.0f;
}

// Corrections are stored in the fields, so a repeated call neither changes nor logs anything
// unless a bad value is set again.
void RigidBody::sanitise() {
  const auto complain = [this](const std::string& what) {
    app().log().error(object().hierarchyPath() + ": RigidBody " + what);
  };
  if (!std::isfinite(mass) || mass <= 0.0f) {
    complain("mass must be positive; using 1");
    mass = 1.0f;
  }
  // Full damping would freeze the body, so a value out of range falls back to the default.
  const auto unitRange = [&](float& value, const char* name, float fallback) {
    // Both ends are accepted, so exactly 1 stays, while a linearDamping of 1.5 becomes 0.05.
    if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) return;
    complain(std::string(name) + " must lie within 0..1; using " + std::to_string(fallback));
    value = fallback;
  };
  unitRange(linearDamping, "linearDamping", kDefaultLinearDamping);
  unitRange(angularDamping, "angularDamping", kDefaultAngularDamping);
  if (!(std::isfinite(centerOfMass.x) && std::isfinite(centerOfMass.y) &&
        std::isfinite(centerOfMass.z))) {
    complain("centerOfMass is not a number; using 0");
    centerOfMass = glm::vec3(0.0f);
  }
}

}  // namespace platform
