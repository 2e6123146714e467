#include "platform/physics/RigidBody.h"

namespace platform {

void RigidBody::describe(Registry& r) {
  r.add<RigidBody>("RigidBody")
      .field("mass", &RigidBody::mass)
      .field("isKinematic", &RigidBody::isKinematic)
      .field("linearDamping", &RigidBody::linearDamping)
      .field("angularDamping", &RigidBody::angularDamping)
      .field("centerOfMass", &RigidBody::centerOfMass);
}

}  // namespace platform
