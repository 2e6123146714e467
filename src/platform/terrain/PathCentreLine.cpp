/*
 * Turns a list of path nodes into a dense row of samples and answers nearest-point queries against
 * the straight segments between them. `through` first drops repeated nodes, then walks the spans,
 * curving x/z while height and width run linearly from node to node. Each sample stores its
 * running x/z distance, which the projections interpolate. Queries by index expect a valid sample
 * or segment, while `project` copes with an empty line.
 */
#include "platform/terrain/PathCentreLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr float kSameNode = 1e-3f;
constexpr float kMinWidth = 0.1f;
constexpr int kMaxSamplesPerSpan = 1024;

glm::vec2 xz(glm::vec3 p) {
  return {p.x, p.z};
}

// Node positions in x/z with their widths and heights; nodes on top of each other count once.
struct Node {
  glm::vec2 at;
  float y;
  float width;
};

// Compares a node only with the last one kept, and only in x/z, so a path may come back to an
// earlier place, but a node straight above its predecessor is dropped with its height and width. A
// width of 0 with a default of 6 gives 6; no width falls below `kMinWidth`.
std::vector<Node> distinctNodes(const std::vector<PathNodeObjects>& nodes, float defaultWidth) {
  std::vector<Node> out;
  for (const PathNodeObjects& n : nodes) {
    const float width = std::max(n.width > 0.0f ? n.width : defaultWidth, kMinWidth);
    const Node node{xz(n.position), n.position.y, width};
    if (!out.empty() && glm::distance(out.back().at, node.at) < kSameNode) continue;
    out.push_back(node);
  }
  return out;
}

// Centripetal knot spacing; never zero because the nodes are distinct.
float knot(glm::vec2 a, glm::vec2 b) {
  // The square root is what makes the spacing centripetal: nodes 4 and 9 apart get knots 2 and 3
  // apart. The floor keeps the divisions in `centripetal` away from zero.
  return std::max(std::sqrt(glm::distance(a, b)), 1e-4f);
}

// Barry and Goldman's pyramid for one span, p1 to p2, at u in [0, 1].
glm::vec2 centripetal(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float u) {
  const float t0 = 0.0f;
  const float t1 = t0 + knot(p0, p1);
  const float t2 = t1 + knot(p1, p2);
  const float t3 = t2 + knot(p2, p3);
  // Maps u onto the middle knot interval, so u = 0 gives exactly p1 and u = 1 gives p2; p0 and p3
  // only shape the bend.
  const float t = t1 + (t2 - t1) * u;
  const glm::vec2 a1 = ((t1 - t) * p0 + (t - t0) * p1) / (t1 - t0);
  const glm::vec2 a2 = ((t2 - t) * p1 + (t - t1) * p2) / (t2 - t1);
  const glm::vec2 a3 = ((t3 - t) * p2 + (t - t2) * p3) / (t3 - t2);
  const glm::vec2 b1 = ((t2 - t) * a1 + (t - t0) * a2) / (t2 - t0);
  const glm::vec2 b2 = ((t3 - t) * a2 + (t - t1) * a3) / (t3 - t1);
  return ((t2 - t) * b1 + (t - t1) * b2) / (t2 - t1);
}

// The control point before the first node and after the last one continue the end spans.
glm::vec2 controlPoint(const std::vector<Node>& nodes, long long i) {
  const auto last = static_cast<long long>(nodes.size()) - 1;
  // Mirrors the neighbour through the end node: nodes at x = 0 and x = 10 put the extra point at x
  // = -10. This needs at least two nodes, which `through` checks first.
  if (i < 0) return 2.0f * nodes[0].at - nodes[1].at;
  if (i > last)
    return 2.0f * nodes[static_cast<size_t>(last)].at - nodes[static_cast<size_t>(last - 1)].at;
  return nodes[static_cast<size_t>(i)].at;
}

int samplesForSpan(glm::vec2 from, glm::vec2 to, float spacing) {
  const float chord = glm::distance(from, to);
  // A chord of 10.5 at spacing 1 gives 11 samples. The chord is shorter than a curved span, so
  // samples on a bend can lie slightly farther apart than `spacing`. The cap at 1e6 comes before
  // the cast because a float too large for int has no defined conversion.
  const float steps = std::ceil(chord / std::max(spacing, 0.01f));
  return std::clamp(static_cast<int>(std::min(steps, 1e6f)), 1, kMaxSamplesPerSpan);
}
}  // namespace

PathCentreLine PathCentreLine::through(const std::vector<PathNodeObjects>& nodes,
                                       float defaultWidth, float spacing) {
  PathCentreLine line;
  const std::vector<Node> n = distinctNodes(nodes, defaultWidth);
  if (n.size() < 2) return line;
  const auto pushPoint = [&](glm::vec2 at, float y, float width) {
    // Adds the x/z distance from the previous sample, so progress never decreases and climbing
    // does not lengthen the path.
    const float progress =
        line.points_.empty()
            ? 0.0f
            : line.points_.back().progress + glm::distance(xz(line.points_.back().position), at);
    line.points_.push_back({glm::vec3(at.x, y, at.y), width * 0.5f, progress});
  };
  for (size_t span = 0; span + 1 < n.size(); ++span) {
    const auto i = static_cast<long long>(span);
    const glm::vec2 p0 = controlPoint(n, i - 1), p3 = controlPoint(n, i + 2);
    const int samples = samplesForSpan(n[span].at, n[span + 1].at, spacing);
    // Stops short of u = 1, since that point is the first sample of the next span and would appear
    // twice. The last node has no next span and is pushed after the loops.
    for (int k = 0; k < samples; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(samples);
      pushPoint(centripetal(p0, n[span].at, n[span + 1].at, p3, u),
                n[span].y + (n[span + 1].y - n[span].y) * u,
                n[span].width + (n[span + 1].width - n[span].width) * u);
    }
  }
  pushPoint(n.back().at, n.back().y, n.back().width);
  return line;
}

float PathCentreLine::maxHalfWidth() const {
  float widest = 0.0f;
  for (const CentrePoint& p : points_) widest = std::max(widest, p.halfWidth);
  return widest;
}

glm::vec2 PathCentreLine::across(size_t index) const {
  // Takes the direction from the sample before to the one after, which evens out the corner at a
  // sample; at either end the sample itself stands in for the missing neighbour.
  const size_t before = index == 0 ? 0 : index - 1;
  const size_t after = std::min(index + 1, points_.size() - 1);
  const glm::vec2 along = xz(points_[after].position) - xz(points_[before].position);
  const float len = glm::length(along);
  // Neighbours in the same place give no direction, so a fixed unit vector avoids dividing by
  // zero.
  if (!(len > 0.0f)) return {1.0f, 0.0f};
  // A quarter turn in x/z: a line running toward +z gives (1, 0), and one running toward +x gives
  // (0, -1).
  return glm::vec2(along.y, -along.x) / len;
}

PathProjection PathCentreLine::projectOnSegment(size_t segment, glm::vec2 at) const {
  const CentrePoint& a = points_[segment];
  const CentrePoint& b = points_[segment + 1];
  const glm::vec2 ab = xz(b.position) - xz(a.position);
  const float lengthSquared = glm::dot(ab, ab);
  // Clamping keeps the answer on the segment. From x = 0 to x = 10 along z = 0, the point (13, 4)
  // gives t = 1 and distance 5. A segment without length uses its start.
  const float t = lengthSquared > 0.0f
                      ? std::clamp(glm::dot(at - xz(a.position), ab) / lengthSquared, 0.0f, 1.0f)
                      : 0.0f;
  PathProjection p;
  p.nearest = a.position + (b.position - a.position) * t;
  p.distance = glm::distance(at, xz(p.nearest));
  p.progress = a.progress + (b.progress - a.progress) * t;
  p.halfWidth = a.halfWidth + (b.halfWidth - a.halfWidth) * t;
  return p;
}

std::optional<PathProjection> PathCentreLine::project(glm::vec2 at) const {
  if (empty()) return std::nullopt;
  PathProjection best;
  best.distance = std::numeric_limits<float>::infinity();
  for (size_t s = 0; s < segmentCount(); ++s) {
    const PathProjection p = projectOnSegment(s, at);
    // The strict comparison keeps the earlier segment on a tie, as at a shared sample.
    if (p.distance < best.distance) best = p;
  }
  return best;
}

}  // namespace platform
