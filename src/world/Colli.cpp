/*
 * Enables the referenced terrain's collider again every frame, so switching it off elsewhere does
 * not last. An empty reference or a terrain without a collider is skipped.
 */
#include "world/Colli.h"

#include "platform/physics/Colliders.h"

namespace game {

void Colli::describe(platform::Registry& r, int order) {
  r.add<Colli>("Colli", order).field("chk", &Colli::chk);
}

void Colli::onFrame() {
  platform::Terrain* terrain = chk.get();
  if (!terrain) return;
  if (auto* collider = terrain->object().get<platform::TerrainCollider>())
    collider->setEnabled(true);
}

}  // namespace game
