#pragma once
// Terrain colliders: Bullet heightfields built from the Terrain on the same object, rebuilt when
// the terrain's heights change. Terrains are axis-aligned: the object's rotation and scale play
// no part, as in Terrain's own height queries.

#include "platform/physics/TerrainShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Terrain;
class TerrainCollider;

class TerrainTable {
 public:
  explicit TerrainTable(btDiscreteDynamicsWorld& world) : world_(world) {}
  ~TerrainTable();
  TerrainTable(const TerrainTable&) = delete;
  TerrainTable& operator=(const TerrainTable&) = delete;

  void add(TerrainCollider& collider);
  void remove(const TerrainCollider& collider);
  // Rebuilds shapes whose heights changed and follows moved terrains. True when a shape changed.
  bool followScene();

  size_t size() const { return records_.size(); }
  // True when Bullet, colliding a convex body with this terrain, would find no triangle near
  // enough to look at: every one under the body's bounds lies below them.
  static bool clearBelow(const btCollisionObject& terrain, const btCollisionObject& body);
  // Bullet's ray test on this terrain alone: what the world's ray test would find on it.
  static void rayTest(const btCollisionObject& terrain, const btVector3& from, const btVector3& to,
                      btCollisionWorld::RayResultCallback& result);
  template <class Visit>
  void forEachObject(Visit&& visit) const {
    for (const auto& r : records_) visit(static_cast<const btCollisionObject&>(*r->body));
  }

 private:
  struct Record {
    const TerrainCollider* collider = nullptr;
    Terrain* terrain = nullptr;
    std::vector<float> heights;  // Bullet reads them in place, so they live here
    int side = 0;                // samples along each side
    std::unique_ptr<TerrainShape> shape;
    std::unique_ptr<btCollisionObject> body;
    uint32_t version = 0;
    glm::vec3 corner{0.0f};
    float middleHeight = 0.0f;
  };
  bool build(Record& record);
  void place(Record& record);

  btDiscreteDynamicsWorld& world_;
  std::vector<std::unique_ptr<Record>> records_;
};

}  // namespace platform
