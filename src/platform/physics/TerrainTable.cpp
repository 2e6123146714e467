/*
 * Keeps one static Bullet body per terrain collider and answers two quick questions about it:
 * whether a convex body hangs clear above it, and what a ray hits on it. A record ties collider,
 * terrain, heights, shape and body together; build() fills it and place() sets its pose.
 * followScene() then compares the stored version and corner with the scene's and rebuilds or moves
 * the body. The two static queries find the record through the body's user pointer, after its user
 * index has shown that the body is a terrain.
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
// Width and depth must be above zero because clearBelow() divides by the cell size made from them.
// A height of zero is allowed and gives a flat terrain. NaN and infinity fail.
bool usableSize(glm::vec3 size) {
  return std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) && size.x > 0.0f &&
         size.z > 0.0f && size.y >= 0.0f;
}

// Hands a triangle's hit on to the ray's result in world terms, as the world's ray test does.
class TerrainHits : public btTriangleRaycastCallback {
 public:
  TerrainHits(const btVector3& from, const btVector3& to,
              btCollisionWorld::RayResultCallback& result, const btCollisionObject& terrain)
      : btTriangleRaycastCallback(from, to, result.m_flags), result_(result), terrain_(terrain) {
    // Starts from the closest hit the result already holds, so triangles farther along the ray are
    // not reported.
    m_hitFraction = result.m_closestHitFraction;
  }
  btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int triangle) override {
    btCollisionWorld::LocalShapeInfo shape;
    shape.m_shapePart = part;
    shape.m_triangleIndex = triangle;
    // The triangle's normal is in the terrain's frame; the basis turns it to world axes, which the
    // true passed to addSingleResult() declares.
    btCollisionWorld::LocalRayResult hit(
        &terrain_, &shape, terrain_.getWorldTransform().getBasis() * normal, fraction);
    // The returned fraction becomes the new limit for the triangles still to come.
    return result_.addSingleResult(hit, true);
  }

 private:
  btCollisionWorld::RayResultCallback& result_;
  const btCollisionObject& terrain_;
};
}  // namespace

// The world holds plain pointers to the bodies, so they leave it before the records free them; the
// world must outlive this table.
TerrainTable::~TerrainTable() {
  for (auto& r : records_)
    if (r->body) world_.removeCollisionObject(r->body.get());
}

// Adding a collider twice has no effect. A record is kept only when its first build succeeds, so
// each one in the list has a shape and a body, which forEachObject() relies on.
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
  if (build(*r)) records_.push_back(std::move(r));
}

// A collider with no record, such as one whose build failed, is ignored.
void TerrainTable::remove(const TerrainCollider& collider) {
  auto it = std::find_if(records_.begin(), records_.end(),
                         [&](const auto& r) { return r->collider == &collider; });
  if (it == records_.end()) return;
  if ((*it)->body) world_.removeCollisionObject((*it)->body.get());
  records_.erase(it);
}

// Serves both the first build and later rebuilds. On a rebuild the same body object is used again
// with a new shape.
bool TerrainTable::build(Record& r) {
  Terrain& t = *r.terrain;
  if (!usableSize(t.size)) {
    t.app().log().error(t.object().hierarchyPath() +
                        ": Terrain size must be positive; no collider built");
    // Noting the version even on failure keeps followScene() from trying again and logging on each
    // call until the terrain changes. A body from an earlier build stays as it was.
    r.version = t.version();
    return false;
  }
  const std::vector<float>& samples = t.samples();
  const int n = t.resolution;
  r.heights.resize(samples.size());
  r.side = n;
  // Samples are fractions of the terrain's height: with size.y 50, 0.5 becomes 25, 1.2 is held to
  // 50 and NaN becomes 0.
  std::transform(samples.begin(), samples.end(), r.heights.begin(), [&](float h) {
    return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) * t.size.y : 0.0f;
  });
  const auto [lo, hi] = std::minmax_element(r.heights.begin(), r.heights.end());
  // Bullet centres the heightfield between its lowest and highest sample.
  r.middleHeight = (*lo + *hi) * 0.5f;
  // Out of the world while its old shape is freed; adding it again below registers it with the new
  // bounds.
  if (r.body) world_.removeCollisionObject(r.body.get());
  r.shape = std::make_unique<TerrainShape>(n, n, r.heights.data(), *lo, *hi, 1, false);
  // n samples span n - 1 cells: 101 samples over 100 metres give cells of 1 metre. Heights are in
  // metres already, so y keeps a scale of 1.
  r.shape->setLocalScaling(
      btVector3(t.size.x / static_cast<float>(n - 1), 1.0f, t.size.z / static_cast<float>(n - 1)));
  r.shape->buildAccelerator();
  if (!r.body) r.body = std::make_unique<btCollisionObject>();
  r.body->setCollisionShape(r.shape.get());
  r.body->setUserIndex(static_cast<int>(collision::Role::Terrain));
  // The address stays good while records_ grows, because the vector holds pointers to records and
  // not the records themselves.
  r.body->setUserPointer(&r);
  r.body->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  r.version = t.version();
  // Needs the size and middleHeight worked out above, and comes before the body is added so that
  // its first bounds are at the right place.
  place(r);
  world_.addCollisionObject(r.body.get(), collision::kStatic, collision::kStaticMask);
  r.body->forceActivationState(ISLAND_SLEEPING);
  return true;
}

// The object's position is the terrain's low corner, while the body's origin is its middle. With
// the corner at y 5 and heights from 10 to 30, the body sits at y 25. A position that is not
// finite leaves the last pose alone.
void TerrainTable::place(Record& r) {
  r.corner = r.terrain->object().position();
  if (!(std::isfinite(r.corner.x) && std::isfinite(r.corner.y) && std::isfinite(r.corner.z)))
    return;
  const glm::vec3 middle =
      r.corner + glm::vec3(r.terrain->size.x * 0.5f, r.middleHeight, r.terrain->size.z * 0.5f);
  btTransform pose;
  pose.setIdentity();
  pose.setOrigin(btVector3(middle.x, middle.y, middle.z));
  r.body->setWorldTransform(pose);
}

// False is the cautious answer, meaning that a collision may be possible; each case that cannot be
// judged returns it.
bool TerrainTable::clearBelow(const btCollisionObject& terrain, const btCollisionObject& body) {
  if (terrain.getUserIndex() != static_cast<int>(collision::Role::Terrain)) return false;
  const auto& r = *static_cast<const Record*>(terrain.getUserPointer());
  const btCollisionShape& shape = *body.getCollisionShape();
  if (!shape.isConvex()) return false;
  // The body's bounds in the terrain's frame, worked out as Bullet's narrow phase does.
  btVector3 low, high;
  shape.getAabb(terrain.getWorldTransform().inverse() * body.getWorldTransform(), low, high);
  low -= btVector3(1, 1, 1) * r.shape->getMargin();
  high += btVector3(1, 1, 1) * r.shape->getMargin();
  if (!std::isfinite(low.x() + low.y() + low.z() + high.x() + high.z())) return false;
  // Only triangles that meet the bounds are collided: those of the cells under them, whose
  // corners run from the sample at or before the bounds' start to the one after their end. A
  // hundredth of a cell more makes up for rounding.
  const int n = r.side;
  const btVector3& cell = r.shape->getLocalScaling();
  // Local zero lies at the middle sample. With 5 samples and cells of 2 metres, bounds from -1 to
  // 1 reach from 1.49 to 2.51, which gives samples 1 to 3. Bounds past the edge are clamped to the
  // edge samples.
  const float middle = static_cast<float>(n - 1) * 0.5f;
  const auto sample = [&](float local, float size, float grow, float past) {
    const float at = std::floor(local / size + middle + grow) + past;
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(n - 1)));
  };
  const int x0 = sample(low.x(), cell.x(), -0.01f, 0.0f);
  const int x1 = sample(high.x(), cell.x(), 0.01f, 1.0f);
  const int z0 = sample(low.z(), cell.z(), -0.01f, 0.0f);
  const int z1 = sample(high.z(), cell.z(), 0.01f, 1.0f);
  constexpr float kSlack = 0.001f;  // metres, against rounding
  // Turns the bounds' lowest point from the body's centred frame into the scale of heights: -5
  // with a middleHeight of 20 gives 14.999.
  const float floorOfBounds = low.y() + r.middleHeight - kSlack;
  // A flat triangle is never higher than its highest corner, so testing the samples is enough, and
  // one at or above the floor settles it.
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x)
      if (r.heights[static_cast<size_t>(z * n + x)] >= floorOfBounds) return false;
  return true;
}

void TerrainTable::rayTest(const btCollisionObject& terrain, const btVector3& from,
                           const btVector3& to, btCollisionWorld::RayResultCallback& result) {
  if (terrain.getUserIndex() != static_cast<int>(collision::Role::Terrain)) return;
  // Applies the ray's own group and mask filter.
  if (!result.needsCollision(const_cast<btBroadphaseProxy*>(terrain.getBroadphaseHandle()))) return;
  const auto& r = *static_cast<const Record*>(terrain.getUserPointer());
  // The pose has no scale, so a hit's fraction along the local ray is also its fraction along the
  // world ray.
  const btTransform toTerrain = terrain.getWorldTransform().inverse();
  const btVector3 localFrom = toTerrain * from;
  const btVector3 localTo = toTerrain * to;
  TerrainHits hits(localFrom, localTo, result, terrain);
  r.shape->castRay(hits, localFrom, localTo);
}

// The version is checked first because build() places the body too, so a terrain that was both
// changed and moved is handled once. A failed rebuild does not count as a change.
bool TerrainTable::followScene() {
  bool changed = false;
  for (auto& r : records_) {
    if (r->terrain->version() != r->version) {
      changed |= build(*r);
    } else if (r->terrain->object().position() != r->corner) {
      place(*r);
      world_.updateSingleAabb(r->body.get());
      changed = true;
    }
  }
  return changed;
}

}  // namespace platform
