/*
 * Keeps a static Bullet heightfield in the physics world for each terrain collider it accepts.
 * add() has build() turn the terrain's samples into heights, a shape and a collision object;
 * followScene() later compares the terrain's version and position with those last used, and either
 * rebuilds or only moves. build() ends through place(), so a rebuild picks up a move as well. The
 * world holds plain pointers to the collision objects, so each one leaves the world before its
 * record is destroyed.
 */
#include "platform/physics/TerrainTable.h"

#include "platform/physics/Colliders.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/runtime/Application.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
bool usableSize(glm::vec3 size) {
  return std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) && size.x > 0.0f &&
         size.z > 0.0f && size.y >= 0.0f;
}
}  // namespace

TerrainTable::~TerrainTable() {
  for (auto& r : records_)
    if (r->body) world_.removeCollisionObject(r->body.get());
}

void TerrainTable::add(TerrainCollider& collider) {
  for (const auto& r : records_)
    if (r->collider == &collider) return;
  Terrain* terrain = collider.object().get<Terrain>();
  if (!terrain) {
    collider.app().log().error(collider.object().hierarchyPath() +
                               ": TerrainCollider needs a Terrain on the same object");
    return;
  }
  auto r = std::make_unique<Record>();
  r->collider = &collider;
  r->terrain = terrain;
  // A record whose build failed is dropped here, so followScene() does not know it; only another
  // add() tries again.
  if (build(*r)) records_.push_back(std::move(r));
}

void TerrainTable::remove(const TerrainCollider& collider) {
  auto it = std::find_if(records_.begin(), records_.end(),
                         [&](const auto& r) { return r->collider == &collider; });
  if (it == records_.end()) return;
  if ((*it)->body) world_.removeCollisionObject((*it)->body.get());
  records_.erase(it);
}

bool TerrainTable::build(Record& r) {
  Terrain& t = *r.terrain;
  if (!usableSize(t.size)) {
    t.app().log().error(t.object().hierarchyPath() +
                        ": Terrain size must be positive; no collider built");
    // Noting the version even now keeps followScene() from repeating the same failed build and its
    // log line until the terrain changes again.
    r.version = t.version();
    return false;
  }
  const std::vector<float>& samples = t.samples();
  const int n = t.resolution;
  r.heights.resize(samples.size());
  // Samples are fractions of size.y: with a height of 50, 0.5 becomes 25, 1.2 is clamped to 50 and
  // a NaN becomes 0.
  std::transform(samples.begin(), samples.end(), r.heights.begin(), [&](float h) {
    return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) * t.size.y : 0.0f;
  });
  const auto [lo, hi] = std::minmax_element(r.heights.begin(), r.heights.end());
  // Bullet centres the heightfield between its lowest and highest sample.
  r.middleHeight = (*lo + *hi) * 0.5f;
  // The world's object still points at the old shape, which the next assignment destroys, so it
  // has to leave the world first.
  if (r.body) world_.removeCollisionObject(r.body.get());
  r.shape = std::make_unique<btHeightfieldTerrainShape>(n, n, r.heights.data(), *lo, *hi, 1, false);
  // n samples span n - 1 cells: 101 samples over a width of 100 give cells 1 wide. This needs n of
  // at least 2. The heights are already scaled, hence the 1 on y.
  r.shape->setLocalScaling(
      btVector3(t.size.x / static_cast<float>(n - 1), 1.0f, t.size.z / static_cast<float>(n - 1)));
  r.shape->buildAccelerator();
  if (!r.body) r.body = std::make_unique<btCollisionObject>();
  r.body->setCollisionShape(r.shape.get());
  r.body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  r.version = t.version();
  place(r);
  world_.addCollisionObject(r.body.get(), collision::kStatic, collision::kStaticMask);
  r.body->forceActivationState(ISLAND_SLEEPING);
  return true;
}

void TerrainTable::place(Record& r) {
  r.corner = r.terrain->object().position();
  if (!(std::isfinite(r.corner.x) && std::isfinite(r.corner.y) && std::isfinite(r.corner.z)))
    return;
  // The object sits at the terrain's corner, Bullet's origin in its middle: corner (10, 0, 10),
  // size 100 by 100 and heights from 0 to 20 give (60, 10, 60).
  const glm::vec3 middle =
      r.corner + glm::vec3(r.terrain->size.x * 0.5f, r.middleHeight, r.terrain->size.z * 0.5f);
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(btVector3(middle.x, middle.y, middle.z));
  r.body->setWorldTransform(pose);
}

bool TerrainTable::followScene() {
  bool changed = false;
  for (auto& r : records_) {
    if (r->terrain->version() != r->version) {
      changed |= build(*r);
    } else if (r->terrain->object().position() != r->corner) {
      place(*r);
      // Setting the transform does not move the bounding box that the broadphase holds.
      world_.updateSingleAabb(r->body.get());
      changed = true;
    }
  }
  return changed;
}

}  // namespace platform
