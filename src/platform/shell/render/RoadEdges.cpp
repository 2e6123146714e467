/*
 * Measures how far a point lies from the nearest road edge, negative on the road, and writes that
 * into the ground mesh. The constructor flattens the roads to triangles, takes the sides used by
 * one triangle as outline, files the triangles in a grid and only then adds edges, since dropping
 * those inside another road asks onRoad, which reads the filed triangles. Edges are filed in the
 * cells within kRoadReach of them, so a query reads a single cell. Coordinates are metres from the
 * terrain's corner, with world z held in y.
 */
#include "platform/shell/render/RoadEdges.h"

#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace platform::shell {

namespace {

constexpr float kCellSize = kRoadReach;  // metres
constexpr float kJunctionPiece = 0.5f;   // metres: how finely edges are cut where roads cross
constexpr int kMostPieces = 4096;

// Twice the signed area of the triangle a, b, p: its sign tells on which side of the line p lies,
// and 0 means on the line.
float side(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Accepts either winding, as road triangles are not sorted by it. A point on a side counts as
// inside.
bool inside(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
  const float e0 = side(a, b, p), e1 = side(b, c, p), e2 = side(c, a, p);
  return (e0 >= 0.0f && e1 >= 0.0f && e2 >= 0.0f) || (e0 <= 0.0f && e1 <= 0.0f && e2 <= 0.0f);
}

glm::vec2 nearestOnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // An edge of no length gives its own end instead of a division by zero; the clamp keeps the
  // point between the ends.
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

bool finite(glm::vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

int cellIndex(float metres) {
  // Rounds down, not towards zero, since coordinates go below zero beyond the terrain's corner and
  // the cells on either side of zero must stay apart.
  return static_cast<int>(std::floor(metres / kCellSize));
}

uint64_t cellKey(int x, int z) {
  // Going through uint32_t keeps a negative z from filling the upper half with ones: x 1, z -1
  // gives 0x00000001ffffffff.
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

// A corner of a road mesh, to the millimetre: the same corner given twice is one corner.
using CornerKey = std::pair<long long, long long>;
CornerKey cornerKey(glm::vec2 p) {
  return {std::llround(p.x * 1000.0f), std::llround(p.y * 1000.0f)};
}

}  // namespace

RoadEdges::RoadEdges(glm::vec3 corner, glm::vec2 size, const std::vector<const GroundRoad*>& roads)
    : size_(size) {
  if (!roads.empty()) colour_ = glm::vec3(roads.front()->colour);
  std::vector<Edge> outline;
  std::vector<int> outlineRoads;
  for (size_t i = 0; i < roads.size(); ++i)
    addRoad(corner, *roads[i], static_cast<int>(i), outline, outlineRoads);
  for (size_t i = 0; i < triangles_.size(); ++i) {
    // A triangle is filed only under the cells its box touches, which is enough to ask whether a
    // point lies in it.
    const Triangle& t = triangles_[i];
    forCells(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)),
             [&](Cell& cell) { cell.triangles.push_back(static_cast<int>(i)); });
  }
  if (roads.size() == 1) {
    for (const Edge& e : outline) addEdge(e);
    return;
  }
  // Where roads cross, each one's edge inside another is no edge of the road: edges are cut in
  // short pieces and those inside another road left out.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Edge& e = outline[i];
    // An edge of 1.3 m gives ceil(2.6) = 3 pieces of about 0.43 m. One of no length still gives
    // one piece, and beyond 2048 m the cap makes the pieces longer.
    const int pieces = std::clamp(
        static_cast<int>(std::ceil(glm::distance(e.a, e.b) / kJunctionPiece)), 1, kMostPieces);
    for (int k = 0; k < pieces; ++k) {
      const Edge piece{glm::mix(e.a, e.b, static_cast<float>(k) / static_cast<float>(pieces)),
                       glm::mix(e.a, e.b, static_cast<float>(k + 1) / static_cast<float>(pieces))};
      // The middle decides for the whole piece. Its own road is left out of the test, as a point
      // on a side counts as inside and would drop the road's whole outline.
      if (!onRoad((piece.a + piece.b) * 0.5f, outlineRoads[i])) addEdge(piece);
    }
  }
}

void RoadEdges::addEdge(const Edge& e) {
  const int index = static_cast<int>(edges_.size());
  edges_.push_back(e);
  // The box grows by the reach so that a point anywhere within it finds this edge in its own cell.
  forCells(glm::min(e.a, e.b) - kRoadReach, glm::max(e.a, e.b) + kRoadReach,
           [&](Cell& cell) { cell.edges.push_back(index); });
}

// The road's triangles in the terrain's frame, and its outline: the sides that belong to one
// triangle only.
void RoadEdges::addRoad(glm::vec3 corner, const GroundRoad& road, int index,
                        std::vector<Edge>& outline, std::vector<int>& outlineRoads) {
  const Mesh& mesh = *road.mesh;
  std::vector<glm::vec2> at;
  at.reserve(mesh.vertices.size());
  for (const glm::vec3& v : mesh.vertices) {
    const glm::vec3 world(road.model * glm::vec4(v, 1.0f));
    at.emplace_back(world.x - corner.x, world.z - corner.z);
  }
  std::map<std::pair<CornerKey, CornerKey>, std::pair<int, Edge>> sides;
  const auto addSide = [&sides](glm::vec2 a, glm::vec2 b) {
    auto ka = cornerKey(a), kb = cornerKey(b);
    // Two triangles may run along a shared side in opposite directions; sorting the ends gives
    // both the same key, so the count reaches 2 and the side is no outline.
    if (kb < ka) std::swap(ka, kb);
    auto [it, added] = sides.try_emplace({ka, kb}, 0, Edge{a, b});
    ++it->second.first;
  };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
    if (ia >= at.size() || ib >= at.size() || ic >= at.size()) continue;
    const glm::vec2 a = at[ia], b = at[ib], c = at[ic];
    // Seen from above, a face standing upright has no area and covers no ground, so it is dropped
    // along with slivers under half a square millimetre.
    if (!finite(a) || !finite(b) || !finite(c) || std::abs(side(a, b, c)) < 1e-6f) continue;
    triangles_.push_back({a, b, c, index});
    addSide(a, b);
    addSide(b, c);
    addSide(c, a);
  }
  for (const auto& [key, counted] : sides)
    if (counted.first == 1) {
      outline.push_back(counted.second);
      outlineRoads.push_back(index);
    }
}

// Calls `visit` for each grid cell the box touches, within reach of the terrain.
template <class Visit>
void RoadEdges::forCells(glm::vec2 lo, glm::vec2 hi, Visit visit) {
  // Cutting the box to the terrain and its reach bounds how many cells a long road can create. A
  // box wholly outside ends with lo above hi.
  lo = glm::max(lo, glm::vec2(-kRoadReach));
  hi = glm::min(hi, size_ + kRoadReach);
  if (!(lo.x <= hi.x) || !(lo.y <= hi.y)) return;
  for (int z = cellIndex(lo.y); z <= cellIndex(hi.y); ++z)
    for (int x = cellIndex(lo.x); x <= cellIndex(hi.x); ++x) visit(cells_[cellKey(x, z)]);
}

const RoadEdges::Cell* RoadEdges::cellAt(glm::vec2 at) const {
  const auto it = cells_.find(cellKey(cellIndex(at.x), cellIndex(at.y)));
  return it == cells_.end() ? nullptr : &it->second;
}

bool RoadEdges::onRoad(glm::vec2 at, int exceptRoad) const {
  const Cell* cell = cellAt(at);
  if (!cell) return false;
  return std::any_of(cell->triangles.begin(), cell->triangles.end(), [&](int i) {
    const Triangle& t = triangles_[static_cast<size_t>(i)];
    return t.road != exceptRoad && inside(t.a, t.b, t.c, at);
  });
}

EdgeDistance RoadEdges::measure(glm::vec2 at) const {
  const Cell* cell = finite(at) ? cellAt(at) : nullptr;
  if (!cell) return {};
  EdgeDistance out;
  glm::vec2 closest = at;
  for (int i : cell->edges) {
    const Edge& e = edges_[static_cast<size_t>(i)];
    const glm::vec2 q = nearestOnSegment(e.a, e.b, at);
    const float d = glm::distance(at, q);
    if (d < out.metres) {
      out.metres = d;
      closest = q;
    }
  }
  // On the edge itself the distance is 0 and gives no direction to divide out.
  if (out.metres > 0.0f && out.metres < kRoadReach) out.away = (at - closest) / out.metres;
  if (onRoad(at)) {
    // On the road the distance rises from negative towards 0 at the edge, so the direction of
    // growth turns to point at the edge: 2 m inside gives -2.
    out.metres = -out.metres;
    out.away = -out.away;
  }
  return out;
}

void paintRoadEdges(MeshData& ground, const RoadEdges& edges) {
  const size_t count = std::min(ground.colours.size(), ground.positions.size());
  ground.gradients.assign(count, glm::vec2(0.0f));
  for (size_t i = 0; i < count; ++i) {
    const EdgeDistance d = edges.measure({ground.positions[i].x, ground.positions[i].z});
    // Replaces the alpha with signed metres, so for this mesh it is no longer a share of tint.
    // Positions must be in the same frame as the edges.
    ground.colours[i].a = d.metres;
    ground.gradients[i] = d.away;
  }
}

}  // namespace platform::shell
