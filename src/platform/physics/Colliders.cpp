#include "platform/physics/Colliders.h"

namespace platform {

void BoxCollider::describe(Registry& r) {
  r.add<BoxCollider>("BoxCollider")
      .field("size", &BoxCollider::size)
      .field("center", &BoxCollider::center)
      .field("isTrigger", &BoxCollider::isTrigger);
}

void SphereCollider::describe(Registry& r) {
  r.add<SphereCollider>("SphereCollider")
      .field("radius", &SphereCollider::radius)
      .field("center", &SphereCollider::center)
      .field("isTrigger", &SphereCollider::isTrigger);
}

void TerrainCollider::describe(Registry& r) { r.add<TerrainCollider>("TerrainCollider"); }

}  // namespace platform
