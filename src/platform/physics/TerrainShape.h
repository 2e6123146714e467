#pragma once
// Bullet's heightfield with a quicker way to the ground under a short ray: a ray that stays
// within one cell meets that cell's two triangles, read straight from the heights, in the order
// and with the corners Bullet's own ray test gives them; longer rays take Bullet's way.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace platform {

class TerrainShape : public btHeightfieldTerrainShape {
 public:
  using btHeightfieldTerrainShape::btHeightfieldTerrainShape;

  // As performRaycast: the triangles the ray from `from` to `to` (in the shape's frame) crosses.
  void castRay(btTriangleRaycastCallback& callback, const btVector3& from,
               const btVector3& to) const;

 private:
  btVector3 corner(int x, int z) const;  // as getVertex
  void cellTriangles(btTriangleRaycastCallback& callback, int x, int z) const;
};

}  // namespace platform
