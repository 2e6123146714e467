#include "RouteWalk.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace scenegen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFirstStraight = 50.0f;  // the starting grid
constexpr int kCandidates = 14;
constexpr int kBackupBudget = 60;
constexpr int kStartTries = 12;
constexpr size_t kGridStride = 3;     // every third point is close enough for clearance checks
constexpr float kGradeSpan = 20.0f;   // metres over which a climb is measured
constexpr float kLookAhead = 160.0f;  // how far open ground counts
constexpr float kEasing = 15.0f;      // metres over which an arc reaches its full bend

glm::vec2 direction(float heading) {
  return {std::sin(heading), std::cos(heading)};
}

struct Piece {
  float length;
  float curvature;  // radians per metre, signed
};

// Indices of the laid points by grid cell, so that clearance checks look only nearby.
class PointGrid {
 public:
  PointGrid(glm::vec2 origin, float cell) : origin_(origin), cell_(cell) {}

  void add(glm::vec2 p, size_t index) { cells_[key(cellOf(p))].push_back(index); }
  // Forgets the points from `index` on (they were added last).
  void truncate(const std::vector<glm::vec2>& points, size_t index) {
    for (size_t i = index; i < points.size(); ++i) {
      auto& list = cells_[key(cellOf(points[i]))];
      while (!list.empty() && list.back() >= index) list.pop_back();
    }
  }
  // True when a point laid before `before` lies within `radius` of p.
  bool crowded(glm::vec2 p, const std::vector<glm::vec2>& points, long long before,
               float radius) const {
    const glm::ivec2 c = cellOf(p);
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        auto it = cells_.find(key(c + glm::ivec2(dx, dz)));
        if (it == cells_.end()) continue;
        for (size_t i : it->second)
          if (static_cast<long long>(i) < before && glm::distance(points[i], p) < radius)
            return true;
      }
    return false;
  }

 private:
  glm::ivec2 cellOf(glm::vec2 p) const {
    return {static_cast<int>(std::floor((p.x - origin_.x) / cell_)),
            static_cast<int>(std::floor((p.y - origin_.y) / cell_))};
  }
  static long long key(glm::ivec2 c) {
    return (static_cast<long long>(c.x) << 32) ^ (c.y & 0xffffffffLL);
  }

  glm::vec2 origin_;
  float cell_;
  std::unordered_map<long long, std::vector<size_t>> cells_;
};

class Walk {
 public:
  Walk(const WalkRules& rules, const Ground& ground, Rng& rng)
      : rules_(rules), ground_(ground), rng_(rng), grid_(rules.lo, rules.clearance) {}

  std::vector<glm::vec2> run() {
    if (!begin()) return {};
    int backups = 0;
    while (length() < rules_.length - 0.5f) {
      if (placeNext()) continue;
      if (++backups > kBackupBudget || starts_.size() <= 1) return {};
      backUp();
    }
    return points_;
  }

 private:
  float length() const { return static_cast<float>(points_.size() - 1); }

  // The starting straight, from one side of the box heading inward, where the ground lets it.
  bool begin() {
    for (int attempt = 0; attempt < kStartTries; ++attempt) {
      startOnSide();
      if (lay(extend(Piece{kFirstStraight, 0.0f}))) return true;
    }
    return false;
  }

  void startOnSide() {
    const int side = rng_.below(4);
    const float along = rng_.range(0.25f, 0.75f);
    const glm::vec2 size = rules_.hi - rules_.lo;
    const glm::vec2 starts[4] = {{rules_.lo.x + size.x * along, rules_.lo.y},
                                 {rules_.hi.x, rules_.lo.y + size.y * along},
                                 {rules_.lo.x + size.x * along, rules_.hi.y},
                                 {rules_.lo.x, rules_.lo.y + size.y * along}};
    const float inward[4] = {0.0f, -kPi * 0.5f, kPi, kPi * 0.5f};
    points_ = {starts[side]};
    heading_ = {inward[side] + rng_.range(-0.35f, 0.35f)};
    heights_ = {ground_.raw(points_[0])};
    starts_.clear();
    grid_ = PointGrid(rules_.lo, rules_.clearance);
    grid_.add(points_[0], 0);
  }

  Piece randomPiece() {
    const float left = rules_.length - length();
    if (rng_.chance(rules_.straightShare)) return {std::min(rng_.range(20.0f, 80.0f), left), 0.0f};
    const float radius = rng_.range(rules_.minRadius, rules_.maxRadius);
    const float turn = rng_.range(0.3f, 2.4f);
    return {std::min(radius * turn, left), rng_.sign() / radius};
  }

  struct Candidate {
    std::vector<glm::vec2> points;
    std::vector<float> headings;
  };

  // Arcs ease in and out of their bend, as roads do: the curvature never jumps, so the road's
  // spline through the nodes keeps the radius the walk chose.
  Candidate extend(Piece piece) const {
    Candidate c;
    glm::vec2 at = points_.back();
    float heading = heading_.back();
    const int steps = std::max(1, static_cast<int>(std::lround(piece.length)));
    const float easing = std::min(kEasing, static_cast<float>(steps) / 3.0f);
    for (int k = 0; k < steps; ++k) {
      const float fromEnd =
          std::min(static_cast<float>(k) + 0.5f, static_cast<float>(steps - k) - 0.5f);
      const float curvature = piece.curvature * std::min(1.0f, fromEnd / easing);
      at += direction(heading + curvature * 0.5f);
      heading += curvature;
      c.points.push_back(at);
      c.headings.push_back(heading);
    }
    return c;
  }

  bool inside(glm::vec2 p) const {
    return p.x >= rules_.lo.x && p.y >= rules_.lo.y && p.x <= rules_.hi.x && p.y <= rules_.hi.y;
  }

  // Points laid this far back along the road may not come near again.
  long long recentLimit(size_t index) const {
    return static_cast<long long>(index) - static_cast<long long>(2.0f * rules_.clearance);
  }

  // The ground under point `index` of the route, were the candidate laid.
  float heightAt(const Candidate& c, size_t index) const {
    return index < points_.size() ? heights_[index] : ground_.raw(c.points[index - points_.size()]);
  }

  bool fits(const Candidate& c) const {
    const auto span = static_cast<size_t>(kGradeSpan);
    for (size_t k = 0; k < c.points.size(); ++k) {
      const glm::vec2 p = c.points[k];
      const size_t index = points_.size() + k;
      if (!inside(p)) return false;
      if (index >= span &&
          std::abs(heightAt(c, index) - heightAt(c, index - span)) / kGradeSpan > rules_.maxGrade)
        return false;
      if (index % kGridStride == 0 &&
          grid_.crowded(p, points_, recentLimit(index), rules_.clearance))
        return false;
    }
    return true;
  }

  // Open ground ahead of the candidate's end, along the best of a few headings: inside the
  // box, clear of the road and not too steep to climb.
  float openness(const Candidate& c) const {
    const size_t end = points_.size() + c.points.size();
    float best = 0.0f;
    for (const float turn : {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f}) {
      const glm::vec2 dir = direction(c.headings.back() + turn);
      float run = 0.0f;
      while (run < kLookAhead) {
        const glm::vec2 p = c.points.back() + dir * (run + 4.0f);
        if (!inside(p) || grid_.crowded(p, points_, recentLimit(end), rules_.clearance)) break;
        if (std::abs(ground_.raw(p) - ground_.raw(p - dir * kGradeSpan)) / kGradeSpan >
            rules_.maxGrade)
          break;
        run += 4.0f;
      }
      best = std::max(best, run);
    }
    return best;
  }

  bool placeNext() {
    Candidate best;
    float bestScore = -1.0f;
    for (int i = 0; i < kCandidates; ++i) {
      Candidate c = extend(randomPiece());
      if (!fits(c)) continue;
      const float score = openness(c) + rng_.range(0.0f, 30.0f);
      if (score > bestScore) {
        bestScore = score;
        best = std::move(c);
      }
    }
    return bestScore >= 0.0f && lay(std::move(best));
  }

  bool lay(Candidate c) {
    if (!fits(c)) return false;
    starts_.push_back(points_.size());
    for (size_t k = 0; k < c.points.size(); ++k) {
      if (points_.size() % kGridStride == 0) grid_.add(c.points[k], points_.size());
      points_.push_back(c.points[k]);
      heading_.push_back(c.headings[k]);
      heights_.push_back(ground_.raw(c.points[k]));
    }
    return true;
  }

  void backUp() {
    const size_t from = starts_.back();
    starts_.pop_back();
    grid_.truncate(points_, from);
    points_.resize(from);
    heading_.resize(from);
    heights_.resize(from);
  }

  const WalkRules& rules_;
  const Ground& ground_;
  Rng& rng_;
  PointGrid grid_;
  std::vector<glm::vec2> points_;
  std::vector<float> heading_;
  std::vector<float> heights_;
  std::vector<size_t> starts_;  // where each laid piece begins
};

}  // namespace

std::vector<glm::vec2> walkRoute(const WalkRules& rules, const Ground& ground, Rng& rng) {
  return Walk(rules, ground, rng).run();
}

}  // namespace scenegen
