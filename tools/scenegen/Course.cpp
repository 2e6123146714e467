/*
 * Searches for a road that fits a level's design, and answers questions about places along and
 * beside it. The search tries random walks on ever larger terrains, turns each route into a Course
 * and returns the first whose bends, spacing and grade pass. Building a Course threads a centre
 * line through the nodes and then gives it heights from the ground, so grades and surface points
 * are meaningful only after that second step. The later queries turn a progress value into a
 * sample of this line, or project a ground point onto it.
 */
#include "Course.h"

#include "RouteWalk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace scenegen {

namespace {

constexpr float kSampleSpacing = 1.0f;  // the road samples its centre line 1 m apart
constexpr float kNodeSpacing = 10.0f;
constexpr float kEdgeMargin = 40.0f;    // from the terrain's edge to the centre line
constexpr float kTightestBend = 27.0f;  // radius a jeep still takes briskly
constexpr float kLargestCell = 3.3f;    // metres between terrain samples
constexpr float kPassGap = 42.0f;       // between passes of the road, beyond its width
constexpr int kWalksPerSize = 8;
constexpr float kGrowth = 1.06f;
constexpr float kGradeSlack = 0.04f;  // the road's smoothed profile over the walk's estimate

// Heights stay at zero here, because the Course constructor has the ground set them once the line
// exists.
std::vector<platform::PathNodeObjects> pathNodes(const std::vector<glm::vec2>& nodes) {
  std::vector<platform::PathNodeObjects> out;
  for (const glm::vec2 n : nodes) out.push_back({{n.x, 0.0f, n.y}, 0.0f});
  return out;
}

std::vector<glm::vec2> everyNth(const std::vector<glm::vec2>& points, float spacing) {
  std::vector<glm::vec2> out;
  // The step counts points, not metres, so the two agree only for route points 1 m apart. It must
  // be at least 1 for the loop to advance, and the list must not be empty.
  const auto step = static_cast<size_t>(spacing);
  for (size_t i = 0; i < points.size(); i += step) out.push_back(points[i]);
  // The route's end is always kept. With a spacing of 10, an end more than 3 m past the last kept
  // point is added; a nearer one replaces that point, which avoids a very short final piece.
  if (glm::distance(out.back(), points.back()) > spacing * 0.3f)
    out.push_back(points.back());
  else
    out.back() = points.back();
  return out;
}

glm::vec2 xz(glm::vec3 p) {
  return {p.x, p.z};
}

// Product of the sides over four times the triangle's area; cross is twice that area. Points
// (0,0), (1,1), (2,0) give 4 / (2 * 2) = 1. Points nearly in line count as a huge radius.
float circumradius(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const float cross = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
  if (cross < 1e-6f) return 1e9f;
  return glm::distance(a, b) * glm::distance(b, c) * glm::distance(c, a) / (2.0f * cross);
}

float tightestBend(const platform::PathCentreLine& line) {
  const auto& p = line.points();
  // Each bend is measured from samples five before and five after, about 10 m of road. A line of
  // fewer than 11 points reports 1e9, as if straight.
  constexpr size_t k = 5;
  float tightest = 1e9f;
  for (size_t i = k; i + k < p.size(); ++i)
    tightest = std::min(
        tightest, circumradius(xz(p[i - k].position), xz(p[i].position), xz(p[i + k].position)));
  return tightest;
}

// Passes of the road that are far apart along it stay apart on the ground.
bool keepsApart(const platform::PathCentreLine& line, float gap) {
  const auto& p = line.points();
  // Comparing every third sample cuts the pairs to about a ninth. Pairs within twice the gap along
  // the road are skipped, since a bend may rightly bring them close.
  constexpr size_t stride = 3;
  for (size_t i = 0; i < p.size(); i += stride)
    for (size_t j = i + stride; j < p.size(); j += stride)
      if (p[j].progress - p[i].progress > 2.0f * gap &&
          glm::distance(xz(p[i].position), xz(p[j].position)) < gap)
        return false;
  return true;
}

TerrainPlan terrainFor(const LevelDesign& d, float size) {
  TerrainPlan t;
  t.size = std::round(size);
  t.maxHeight = d.maxHeight;
  t.hillScale = d.hillScale;
  // 128 cells of 3.3 m span 422.4 m, so sides up to 422 m keep 129 samples and larger ones take
  // 257.
  t.resolution = t.size / 128.0f <= kLargestCell ? 129 : 257;
  t.seed = static_cast<int>(d.seed);
  return t;
}

// Enough ground for a route of this length to wind about without crowding itself.
float startingSize(const LevelDesign& d) {
  // Allows 130 square metres per metre of road plus both margins: 800 m gives about 322 + 80 = 402
  // m.
  return std::sqrt(d.routeLength * 130.0f) + 2.0f * kEdgeMargin;
}

}  // namespace

Course::Course(Ground ground, std::vector<glm::vec2> nodes, float width)
    : ground_(std::move(ground)), nodes_(std::move(nodes)), width_(width) {
  // Reads nodes_ because the parameter has already been moved from.
  line_ = platform::PathCentreLine::through(pathNodes(nodes_), width_, kSampleSpacing);
  ground_.profile(line_);
}

size_t Course::indexAt(float progress) const {
  const auto& p = line_.points();
  const auto it =
      std::lower_bound(p.begin(), p.end(), progress,
                       [](const platform::CentrePoint& c, float s) { return c.progress < s; });
  // Progress past the end gives the last point. The line must have points, or the subtraction
  // wraps round.
  return std::min(static_cast<size_t>(it - p.begin()), p.size() - 1);
}

RoadSpot Course::spot(float progress) const {
  const auto& p = line_.points();
  const size_t i = indexAt(progress);
  // The heading spans up to three samples each way, which evens it out; near the ends it becomes
  // one-sided.
  const size_t before = i >= 3 ? i - 3 : 0;
  const size_t after = std::min(i + 3, p.size() - 1);
  const glm::vec2 along = glm::normalize(xz(p[after].position) - xz(p[before].position));
  RoadSpot s;
  s.centre = p[i].position;
  s.along = along;
  s.right = {-along.y, along.x};
  // Yaw is 0 along +z and 90 along +x. Heading +z, right is (-1, 0).
  s.yaw = glm::degrees(std::atan2(along.x, along.y));
  s.progress = p[i].progress;
  return s;
}

glm::vec2 Course::beside(float progress, float lateral) const {
  const RoadSpot s = spot(progress);
  return xz(s.centre) + s.right * lateral;
}

glm::vec3 Course::ground(glm::vec2 at) const {
  return {at.x, ground_.withRoad(at, line_), at.y};
}

float Course::distanceToRoad(glm::vec2 at) const {
  const auto p = line_.project(at);
  return p ? p->distance : 1e9f;
}

bool Course::onTerrain(glm::vec2 at, float margin) const {
  const glm::vec2 lo = terrain().corner() + margin;
  const glm::vec2 hi = terrain().corner() + terrain().size - margin;
  return at.x >= lo.x && at.y >= lo.y && at.x <= hi.x && at.y <= hi.y;
}

float Course::turnAhead(float progress, float span) const {
  // Summing two halves lets an S-bend count: 30 degrees one way and 30 back gives 60, where start
  // against end would give 0.
  const RoadSpot a = spot(progress), b = spot(progress + span * 0.5f), c = spot(progress + span);
  const auto angle = [](glm::vec2 u, glm::vec2 v) {
    // Rounding can push the dot product just past 1, for which acos has no result.
    return std::acos(std::clamp(glm::dot(u, v), -1.0f, 1.0f));
  };
  return angle(a.along, b.along) + angle(b.along, c.along);
}

float Course::steepestGrade() const {
  const auto& p = line_.points();
  float steepest = 0.0f;
  for (size_t i = 10; i < p.size(); ++i)
    steepest = std::max(steepest, std::abs(p[i].position.y - p[i - 10].position.y) /
                                      (p[i].progress - p[i - 10].progress));
  return steepest;
}

Course layCourse(const LevelDesign& d) {
  // Growing by 6% up to four times the start allows 24 sizes, so at most 192 walks.
  for (float size = startingSize(d); size < 4.0f * startingSize(d); size *= kGrowth) {
    const Ground ground(terrainFor(d, size));
    const TerrainPlan& t = ground.plan();
    const float gap = kPassGap + d.roadWidth;
    const WalkRules rules{d.routeLength,
                          d.minRadius,
                          d.maxRadius,
                          d.straightShare,
                          d.maxGrade,
                          gap,
                          t.corner() + kEdgeMargin,
                          t.corner() + t.size - kEdgeMargin};
    for (int walk = 0; walk < kWalksPerSize; ++walk) {
      // The stream depends only on the design's seed and the walk number, which keeps a level's
      // course repeatable.
      Rng rng(static_cast<uint64_t>(d.seed) * 7919ULL + static_cast<uint64_t>(walk));
      const std::vector<glm::vec2> route = walkRoute(rules, ground, rng);
      if (route.empty()) continue;
      Course course(ground, everyNth(route, kNodeSpacing), d.roadWidth);
      // The finished line is tested again because it is a new curve through every tenth point,
      // with smoothed heights. The looser limits allow for that difference.
      if (tightestBend(course.line()) < kTightestBend || !keepsApart(course.line(), gap * 0.85f) ||
          course.steepestGrade() > d.maxGrade + kGradeSlack)
        continue;
      return course;
    }
  }
  throw std::runtime_error("no course fits the design of level " + std::to_string(d.number));
}

}  // namespace scenegen
