#include "platform/physics/TerrainShape.h"

#include <cmath>

namespace platform {

btVector3 TerrainShape::corner(int x, int z) const {
  const btScalar height = m_heightfieldDataFloat[z * m_heightStickWidth + x];
  btVector3 vertex((-m_width / btScalar(2.0)) + static_cast<btScalar>(x),
                   height - m_localOrigin.getY(),
                   (-m_length / btScalar(2.0)) + static_cast<btScalar>(z));
  vertex *= m_localScaling;
  return vertex;
}

void TerrainShape::cellTriangles(btTriangleRaycastCallback& callback, int x, int z) const {
  if (x < 0 || z < 0 || x >= m_heightStickWidth - 1 || z >= m_heightStickLength - 1) return;
  btVector3 first[3] = {corner(x, z), corner(x, z + 1), corner(x + 1, z)};
  callback.processTriangle(first, x, z);
  btVector3 second[3] = {first[2], first[1], corner(x + 1, z + 1)};
  callback.processTriangle(second, x, z);
}

void TerrainShape::castRay(btTriangleRaycastCallback& callback, const btVector3& from,
                           const btVector3& to) const {
  const bool plainGrid = m_heightDataType == PHY_FLOAT && m_upAxis == 1 && !m_flipQuadEdges &&
                         !m_useDiamondSubdivision;
  const btVector3 begin = from / m_localScaling + m_localOrigin;
  const btVector3 end = to / m_localScaling + m_localOrigin;
  const auto onGrid = [](float v) { return v > -1e6f && v < 1e6f; };
  if (!plainGrid || !onGrid(begin.x()) || !onGrid(begin.z()) || !onGrid(end.x()) ||
      !onGrid(end.z())) {
    performRaycast(&callback, from, to);
    return;
  }
  const int beginX = static_cast<int>(std::floor(begin.x()));
  const int beginZ = static_cast<int>(std::floor(begin.z()));
  if (beginX != static_cast<int>(std::floor(end.x())) ||
      beginZ != static_cast<int>(std::floor(end.z()))) {
    performRaycast(&callback, from, to);
    return;
  }
  cellTriangles(callback, beginX, beginZ);
}

}  // namespace platform
