/*
 * Reads heightfield triangles directly from the height array, for bodies through a box query and
 * for rays through a single cell lookup. Both build their triangles from the same corners and
 * split each cell along the same diagonal. Grids of another layout, and rays that leave their
 * cell, go to Bullet's own code.
 */
#include "platform/physics/TerrainShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Grid points are centred on the shape's origin and then scaled: with 5 points in a row m_width is
// 4, so x runs from -2 to 2 before scaling. The indices are not checked here; callers keep them on
// the grid.
btVector3 TerrainShape::corner(int x, int z) const {
  const btScalar height = m_heightfieldDataFloat[z * m_heightStickWidth + x];
  btVector3 vertex((-m_width / btScalar(2.0)) + static_cast<btScalar>(x),
                   height - m_localOrigin.getY(),
                   (-m_length / btScalar(2.0)) + static_cast<btScalar>(z));
  vertex *= m_localScaling;
  return vertex;
}

void TerrainShape::cellTriangles(btTriangleRaycastCallback& callback, int x, int z) const {
  // A row of 5 points has 4 cells, so x = 4 is already outside. A ray beyond the edge meets
  // nothing.
  if (x < 0 || z < 0 || x >= m_heightStickWidth - 1 || z >= m_heightStickLength - 1) return;
  btVector3 first[3] = {corner(x, z), corner(x, z + 1), corner(x + 1, z)};
  callback.processTriangle(first, x, z);
  btVector3 second[3] = {first[2], first[1], corner(x + 1, z + 1)};
  callback.processTriangle(second, x, z);
}

// Float heights, y up and every cell split the same way: what the quick ways read.
bool TerrainShape::plainGrid() const {
  return m_heightDataType == PHY_FLOAT && m_upAxis == 1 && !m_flipQuadEdges &&
         !m_useDiamondSubdivision && !m_useZigzagSubdivision && !m_flipTriangleWinding;
}

void TerrainShape::processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                                       const btVector3& aabbMax) const {
  if (!plainGrid()) {
    btHeightfieldTerrainShape::processAllTriangles(callback, aabbMin, aabbMax);
    return;
  }
  // Undoes what corner() does, taking the box from the shape's frame back to grid units.
  const btVector3 unscale(1.f / m_localScaling[0], 1.f / m_localScaling[1],
                          1.f / m_localScaling[2]);
  btVector3 localMin = aabbMin * unscale;
  btVector3 localMax = aabbMax * unscale;
  localMin += m_localOrigin;
  localMax += m_localOrigin;
  int low[3], high[3];
  // Clamps to the grid and rounds to the nearest point: 3.6 becomes 4, and only the step back to 3
  // below keeps the cell in which the box begins.
  quantizeWithClamp(low, localMin, 0);
  quantizeWithClamp(high, localMax, 1);
  // One grid point more on each side, for boxes that fall between grid points.
  const int startX = std::max(0, low[0] - 1), endX = std::min(m_heightStickWidth - 1, high[0] + 1);
  const int startZ = std::max(0, low[2] - 1), endZ = std::min(m_heightStickLength - 1, high[2] + 1);
  // Stays in the shape's frame, since corner() returns heights already scaled.
  const Range boxRange(aabbMin[1], aabbMax[1]);
  for (int z = startZ; z < endZ; ++z)
    for (int x = startX; x < endX; ++x) {
      btVector3 triangle[3] = {corner(x, z), corner(x, z + 1), corner(x + 1, z)};
      Range range(std::min({triangle[0].y(), triangle[1].y(), triangle[2].y()}),
                  std::max({triangle[0].y(), triangle[1].y(), triangle[2].y()}));
      if (range.overlaps(boxRange)) callback->processTriangle(triangle, 2 * x, z);
      // The second triangle's range takes in the whole cell, as Bullet's does.
      triangle[0] = triangle[2];
      triangle[2] = corner(x + 1, z + 1);
      // With corner (x, z) at height 0 and the other three at 5, a box from 1 to 2 still gets this
      // triangle, though it lies flat at 5.
      range.min = std::min(range.min, triangle[2].y());
      range.max = std::max(range.max, triangle[2].y());
      if (range.overlaps(boxRange)) callback->processTriangle(triangle, 2 * x + 1, z);
    }
}

void TerrainShape::castRay(btTriangleRaycastCallback& callback, const btVector3& from,
                           const btVector3& to) const {
  const bool plainGrid = this->plainGrid();
  const btVector3 begin = from / m_localScaling + m_localOrigin;
  const btVector3 end = to / m_localScaling + m_localOrigin;
  // Keeps the casts to int below within range. NaN fails both comparisons and so takes Bullet's
  // way too.
  const auto onGrid = [](float v) { return v > -1e6f && v < 1e6f; };
  if (!plainGrid || !onGrid(begin.x()) || !onGrid(begin.z()) || !onGrid(end.x()) ||
      !onGrid(end.z())) {
    performRaycast(&callback, from, to);
    return;
  }
  // Floor, not a bare cast, which would put -0.5 into cell 0; as -1 it is turned away by
  // cellTriangles.
  const int beginX = static_cast<int>(std::floor(begin.x()));
  const int beginZ = static_cast<int>(std::floor(begin.z()));
  if (beginX != static_cast<int>(std::floor(end.x())) ||
      beginZ != static_cast<int>(std::floor(end.z()))) {
    performRaycast(&callback, from, to);
    return;
  }
  // The callback tests the triangles against the segment it holds itself, so it must have been
  // made with the same `from` and `to`.
  cellTriangles(callback, beginX, beginZ);
}

}  // namespace platform
