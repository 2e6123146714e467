/*
 * Tells cheaply whether a ray can meet anything besides a single terrain, by comparing bounds
 * instead of casting it. Static colliders sit in a grid over x and z that followStatics rebuilds
 * when their table's version changes; bodies are read on the first query that finds bodiesRead_
 * unset. A query returns a default Reach whenever it cannot rule the rest out: a stale grid, an
 * object outside the tables, a static or body nearby, or two terrains.
 */
#include "platform/physics/GroundIndex.h"

#include "platform/physics/BodyTable.h"
#include "platform/physics/StaticTable.h"
#include "platform/physics/TerrainTable.h"
#include "platform/physics/TriggerTable.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kCell = 16.0f;   // metres: a wheel's ray falls in one cell or two
constexpr int kMostCells = 64;   // along each side
constexpr float kSlack = 0.05f;  // metres around a ray's bounds, against rounding

bool overlap(const btVector3& minA, const btVector3& maxA, const btVector3& minB,
             const btVector3& maxB) {
  // Boxes that merely touch count as overlapping, which errs towards the default answer.
  return minA.x() <= maxB.x() && maxA.x() >= minB.x() && minA.y() <= maxB.y() &&
         maxA.y() >= minB.y() && minA.z() <= maxB.z() && maxA.z() >= minB.z();
}

// The bounds Bullet's broadphase keeps for an object.
bool proxyBounds(const btCollisionObject& object, btVector3& min, btVector3& max) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return false;
  min = proxy->m_aabbMin;
  max = proxy->m_aabbMax;
  return true;
}

}  // namespace

GroundIndex::GroundIndex(const btCollisionWorld& world, Tables tables)
    : world_(world), tables_(tables) {}

void GroundIndex::followStatics() {
  if (tables_.statics.version() == staticsVersion_) return;
  staticsVersion_ = tables_.statics.version();
  statics_.clear();
  tables_.statics.forEachObject([&](const btCollisionObject& object) {
    Box box{btVector3(), btVector3(), &object};
    if (proxyBounds(object, box.min, box.max)) statics_.push_back(box);
  });
  cellBoxes_.clear();
  cellStart_.assign(1, 0);
  columns_ = rows_ = 0;
  if (statics_.empty()) return;
  btVector3 low = statics_.front().min, high = statics_.front().max;
  for (const Box& b : statics_) {
    low.setMin(b.min);
    high.setMax(b.max);
  }
  const auto sideCells = [](float length) {
    // A 100 m side gives 6.25, so 7 cells of about 14.3 m; a 2000 m side would need 125 and is
    // held at 64 cells of 31.25 m.
    return std::clamp(static_cast<int>(std::ceil(length / kCell)), 1, kMostCells);
  };
  columns_ = sideCells(high.x() - low.x());
  rows_ = sideCells(high.z() - low.z());
  gridX_ = low.x();
  gridZ_ = low.z();
  // The lower bound avoids dividing by zero when the statics have no extent along a side.
  cellX_ = std::max((high.x() - low.x()) / static_cast<float>(columns_), 1e-3f);
  cellZ_ = std::max((high.z() - low.z()) / static_cast<float>(rows_), 1e-3f);
  // Counted first, then filled, so that each cell's boxes lie side by side.
  std::vector<uint32_t> counts(static_cast<size_t>(columns_ * rows_) + 1, 0);
  // A box is listed in each cell it spans, so a query need look just at the cells under its ray.
  const auto eachCell = [&](const Box& b, auto&& visit) {
    for (int row = cellRow(b.min.z()); row <= cellRow(b.max.z()); ++row)
      for (int column = cellColumn(b.min.x()); column <= cellColumn(b.max.x()); ++column)
        visit(static_cast<size_t>(row * columns_ + column));
  };
  for (const Box& b : statics_) eachCell(b, [&](size_t cell) { ++counts[cell + 1]; });
  // Turns counts into start offsets: cells holding 2, 0 and 3 boxes become 0, 2, 2, 5, so the last
  // cell owns entries 2 to 4.
  for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
  // Copied before the fill, which advances counts as it places the boxes and would spoil the
  // starts.
  cellStart_ = counts;
  cellBoxes_.resize(counts.back());
  for (uint32_t i = 0; i < statics_.size(); ++i)
    eachCell(statics_[i], [&](size_t cell) { cellBoxes_[counts[cell]++] = i; });
}

int GroundIndex::cellColumn(float x) const {
  // The clamp puts the far edge, which works out as columns_, in the last column, and sends points
  // outside the grid to the border cells.
  return std::clamp(static_cast<int>(std::floor((x - gridX_) / cellX_)), 0, columns_ - 1);
}

int GroundIndex::cellRow(float z) const {
  return std::clamp(static_cast<int>(std::floor((z - gridZ_) / cellZ_)), 0, rows_ - 1);
}

void GroundIndex::readBodies() const {
  bodiesRead_ = true;
  bodies_.clear();
  for (const auto& record : tables_.bodies.records()) {
    const btRigidBody* body = record->body.get();
    if (!body || !body->getBroadphaseHandle()) continue;
    Box box{btVector3(), btVector3(), body};
    // Worked out from the body's present transform, not taken from the box stored in the
    // broadphase.
    body->getCollisionShape()->getAabb(body->getWorldTransform(), box.min, box.max);
    bodies_.push_back(box);
  }
  const size_t known =
      bodies_.size() + tables_.statics.size() + tables_.terrains.size() + tables_.triggers.size();
  // If the totals differ, the world holds something these tables do not account for, so reach
  // gives no promise.
  allKnown_ = known == static_cast<size_t>(world_.getNumCollisionObjects());
}

bool GroundIndex::staticNear(const Box& ray) const {
  if (statics_.empty()) return false;
  for (int row = cellRow(ray.min.z()); row <= cellRow(ray.max.z()); ++row)
    for (int column = cellColumn(ray.min.x()); column <= cellColumn(ray.max.x()); ++column) {
      const auto cell = static_cast<size_t>(row * columns_ + column);
      for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        const Box& b = statics_[cellBoxes_[i]];
        if (overlap(ray.min, ray.max, b.min, b.max)) return true;
      }
    }
  return false;
}

bool GroundIndex::bodyNear(const Box& ray, const btCollisionObject& self) const {
  return std::any_of(bodies_.begin(), bodies_.end(), [&](const Box& b) {
    // The body given as self is left out, or a ray starting within its bounds would always find
    // it.
    return b.object != &self && overlap(ray.min, ray.max, b.min, b.max);
  });
}

GroundIndex::Reach GroundIndex::reach(const btVector3& from, const btVector3& to,
                                      const btCollisionObject& self) const {
  // Until followStatics has run again, the grid may lack a new static or point to a removed one.
  if (tables_.statics.version() != staticsVersion_) return {};
  if (!bodiesRead_) readBodies();
  if (!allKnown_) return {};
  const btVector3 slack(kSlack, kSlack, kSlack);
  Box ray{from, from, nullptr};
  ray.min.setMin(to);
  ray.max.setMax(to);
  ray.min -= slack;
  ray.max += slack;
  if (staticNear(ray) || bodyNear(ray, self)) return {};
  Reach found{true, nullptr};
  bool several = false;
  tables_.terrains.forEachObject([&](const btCollisionObject& terrain) {
    btVector3 min, max;
    if (!proxyBounds(terrain, min, max) || !overlap(ray.min, ray.max, min, max)) return;
    // Remembers a second terrain, since found has room for one.
    several |= found.terrain != nullptr;
    found.terrain = &terrain;
  });
  if (several) return {};
  return found;
}

}  // namespace platform
