#pragma once
// How far each point of a terrain's ground lies from the edge of the roads laid on it: below
// zero on a road, above beside it, within kRoadReach either way. The terrain's vertices carry
// it and its shader paints the road where it falls below zero. A straight stretch of edge is
// then exact between the vertices, at every distance, and no texture is read per pixel, which
// on a software rasteriser costs more than all the rest of the ground's shading.

#include "platform/shell/render/MeshData.h"
#include "platform/shell/render/SceneView.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::shell {

// Metres: as far as the corners of the coarsest ground cells lie from an edge they draw.
inline constexpr float kRoadReach = 10.0f;

// A ground vertex's colour until roads are painted in: its alpha is the distance to a road.
inline glm::vec4 offRoad(glm::vec3 colour) {
  return {colour, kRoadReach};
}

// Signed metres to the nearest edge of the roads (below zero on a road), clamped to
// ±kRoadReach, and the direction (x, z) in which that grows: none at the reach.
struct EdgeDistance {
  float metres = kRoadReach;
  glm::vec2 away{0.0f};
};

class RoadEdges {
 public:
  // `corner` is the terrain's corner in the world and `size` its extent along x and z; points
  // are then asked for in the terrain's own frame.
  RoadEdges(glm::vec3 corner, glm::vec2 size, const std::vector<const GroundRoad*>& roads);

  // To the nearest edge of all the roads together.
  EdgeDistance measure(glm::vec2 at) const;
  float distance(glm::vec2 at) const { return measure(at).metres; }
  // Of the roads, as they look on screen.
  glm::vec3 colour() const { return colour_; }

 private:
  struct Triangle {
    glm::vec2 a, b, c;
    int road;
  };
  struct Edge {
    glm::vec2 a, b;
  };
  struct Cell {
    std::vector<int> triangles;
    std::vector<int> edges;
  };

  void addRoad(glm::vec3 corner, const GroundRoad& road, int index, std::vector<Edge>& outline,
               std::vector<int>& outlineRoads);
  void addEdge(const Edge& e);
  bool onRoad(glm::vec2 at, int exceptRoad = -1) const;
  template <class Visit>
  void forCells(glm::vec2 lo, glm::vec2 hi, Visit visit);
  const Cell* cellAt(glm::vec2 at) const;

  std::vector<Triangle> triangles_;
  std::vector<Edge> edges_;
  std::unordered_map<uint64_t, Cell> cells_;
  glm::vec2 size_;
  glm::vec3 colour_{0.0f};
};

// Each ground vertex's colour alpha becomes its signed distance to the roads' edges, and its
// gradient the direction in which that grows.
void paintRoadEdges(MeshData& ground, const RoadEdges& edges);

}  // namespace platform::shell
