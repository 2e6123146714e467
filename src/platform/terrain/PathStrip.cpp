/*
 * Builds the road's triangles from the centre line in three passes that depend on each other: rows
 * of vertices, indices that rely on the row layout, and normals summed from those triangles. The
 * column count is chosen once for the whole strip, so that every row has the same number of
 * vertices. The mesh passed in is emptied first and refilled in place.
 */
#include "platform/terrain/PathStrip.h"

#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kLiftAboveGround = 0.05f;  // keeps the road from flickering into the ground
constexpr int kMaxColumns = 16;

// Enough columns across that the strip bends with the ground between terrain samples.
int columnsAcross(const PathCentreLine& line, const Terrain* terrain) {
  // The huge cell size without a terrain leads to a single column, as a level strip needs no
  // bending. With cells of 2.5, a road 6 wide gets ceil(2.4) = 3 columns.
  const float cell = terrain ? std::max(terrain->cellSize(), 0.01f) : 1e9f;
  const float widest = line.maxHalfWidth() * 2.0f;
  return std::clamp(static_cast<int>(std::ceil(widest / cell)), 1, kMaxColumns);
}

glm::vec3 groundPoint(glm::vec2 at, float roadHeight, Terrain* terrain) {
  const float y = terrain ? terrain->heightAt(at.x, at.y) + kLiftAboveGround : roadHeight;
  return {at.x, y, at.y};
}

void addRows(Mesh& mesh, const PathCentreLine& line, Terrain* terrain, int columns,
             const glm::mat4& worldToLocal) {
  const auto& points = line.points();
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 centre(points[i].position.x, points[i].position.z);
    const glm::vec2 across = line.across(i);
    for (int j = 0; j <= columns; ++j) {
      // Runs from one edge to the other: 3 columns and a half width of 3 give offsets -3, -1, 1
      // and 3. A narrowing road keeps its columns and squeezes them together.
      const float offset =
          (static_cast<float>(j) / static_cast<float>(columns) * 2.0f - 1.0f) * points[i].halfWidth;
      const glm::vec3 world = groundPoint(centre + across * offset, points[i].position.y, terrain);
      mesh.vertices.push_back(glm::vec3(worldToLocal * glm::vec4(world, 1.0f)));
    }
  }
}

// Two triangles per quad; with rows along the line and columns across it this winding faces up.
void addTriangles(Mesh& mesh, size_t rows, int columns) {
  const auto perRow = static_cast<uint32_t>(columns + 1);
  for (uint32_t r = 0; r + 1 < rows; ++r)
    for (uint32_t c = 0; c < static_cast<uint32_t>(columns); ++c) {
      // Relies on the order in which `addRows` pushes vertices. With 3 columns a row holds 4, so r
      // = 1 and c = 2 give a = 6, b = 10, d = 7 and e = 11.
      const uint32_t a = r * perRow + c, b = a + perRow, d = a + 1, e = b + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, d, b, e});
    }
}

// Area-weighted vertex normals of the finished triangles.
void addNormals(Mesh& mesh) {
  mesh.normals.assign(mesh.vertices.size(), glm::vec3(0.0f));
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    // Left unnormalised on purpose: the length of the cross product is twice the triangle's area,
    // which gives larger triangles more weight in the sums.
    const glm::vec3 face =
        glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    mesh.normals[a] += face;
    mesh.normals[b] += face;
    mesh.normals[c] += face;
  }
  for (glm::vec3& n : mesh.normals) {
    const float len = glm::length(n);
    // A vertex whose faces have no area, or cancel out, gets a straight-up normal instead of a
    // division by zero.
    n = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
  }
}
}  // namespace

void buildPathStrip(Mesh& mesh, const PathCentreLine& line, Terrain* terrain,
                    const glm::mat4& worldToLocal) {
  mesh.vertices.clear();
  mesh.normals.clear();
  mesh.indices.clear();
  if (!line.empty()) {
    const int columns = columnsAcross(line, terrain);
    addRows(mesh, line, terrain, columns, worldToLocal);
    addTriangles(mesh, line.points().size(), columns);
    addNormals(mesh);
  }
  // Raised for an empty line as well, because the old geometry has been cleared by then.
  ++mesh.version;
}

}  // namespace platform
