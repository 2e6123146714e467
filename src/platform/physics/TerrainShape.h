#pragma once
// Bullet's heightfield with quicker ways to its triangles, read straight from the heights: the
// same triangles, in the same order and with the same corners as Bullet's own. A ray that stays
// within one cell meets that cell's two; longer rays take Bullet's way.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace platform {

class TerrainShape : public btHeightfieldTerrainShape {
 public:
  using btHeightfieldTerrainShape::btHeightfieldTerrainShape;

  // As performRaycast: the triangles the ray from `from` to `to` (in the shape's frame) crosses.
  void castRay(btTriangleRaycastCallback& callback, const btVector3& from,
               const btVector3& to) const;
  // The triangles near a box in the shape's frame, for a body colliding with the terrain.
  void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                           const btVector3& aabbMax) const override;

 private:
  bool plainGrid() const;
  btVector3 corner(int x, int z) const;  // as getVertex
  void cellTriangles(btTriangleRaycastCallback& callback, int x, int z) const;
};

}  // namespace platform
