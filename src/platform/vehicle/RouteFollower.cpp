#include "platform/vehicle/RouteFollower.h"

#include "platform/scene/SceneObject.h"
#include "platform/terrain/PathMesh.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kSearchBehind = 15.0f;  // metres of the route behind the car searched
constexpr float kSearchAhead = 60.0f;
constexpr float kLostDistance = 30.0f;  // further off than this, the whole route is searched
constexpr float kJumpDistance = 10.0f;  // more than a car covers in a frame: it was put there
constexpr int kShortWalk = 8;           // points walked from a guess before a binary search
constexpr float kCornerSample = 8.0f;   // metres between headings compared for a bend
constexpr float kSampleStep = 4.0f;     // metres between the bends looked at ahead
constexpr float kTurnSpacing = 1.0f;    // metres between the turns measured along the route
constexpr float kStuckSpeed = 1.0f;     // m/s
constexpr float kStuckSeconds = 2.0f;
constexpr float kReverseSeconds = 1.6f;
constexpr float kMaxSteerAngle = 0.55f;          // radians of heading error that ask for full lock
const glm::vec3 kLocalRight{-1.0f, 0.0f, 0.0f};  // forward +z, up +y

glm::vec2 flat(glm::vec3 v) {
  return {v.x, v.z};
}
}  // namespace

void RouteFollower::follow(const WaypointRoute& route) {
  const PathMesh* road = roadOf(route);
  const int32_t builds = road ? road->pathsBuilt() : 0;
  // By reference, not address: a route removed and another made in its memory is a new route.
  const CompRef<const WaypointRoute> followed(&route);
  if (followed == route_ && builds == roadBuilds_) return;
  route_ = followed;
  roadBuilds_ = builds;
  line_.clear();
  if (road && road->centreLine().size() >= 2) {
    for (const CentrePoint& p : road->centreLine()) line_.push_back(p.position);
  } else {
    line_ = route.points;
  }
  length_.assign(line_.size(), 0.0f);
  for (size_t i = 1; i < line_.size(); ++i)
    length_[i] = length_[i - 1] + glm::length(flat(line_[i] - line_[i - 1]));
  measureBends();
  measureStretches();
  located_ = false;
  progress_ = 0.0f;
}

// Looked up again only when the route names another road object, or that object changed.
const PathMesh* RouteFollower::roadOf(const WaypointRoute& route) {
  SceneObject* o = route.road.get();
  if (!o) return nullptr;
  if (ObjectRef(o) != roadObject_ || o->components().size() != roadComponents_) {
    roadObject_ = ObjectRef(o);
    roadComponents_ = o->components().size();
    roadMesh_ = o->get<PathMesh>();
  }
  return roadMesh_;
}

// The bends of the route stay where they are, so they are measured once, every metre from
// the start: the turn between the headings there and kCornerSample further on.
void RouteFollower::measureBends() {
  const auto count = static_cast<size_t>(routeLength() / kTurnSpacing) + 2;
  const auto reach = static_cast<size_t>(kCornerSample / kTurnSpacing);
  std::vector<glm::vec3> headings(count + reach);
  for (size_t i = 0; i < headings.size(); ++i)
    headings[i] = directionAt(static_cast<float>(i) * kTurnSpacing);
  turn_.resize(count);
  for (size_t i = 0; i < count; ++i)
    turn_[i] = std::acos(std::clamp(glm::dot(headings[i], headings[i + reach]), -1.0f, 1.0f));
}

// Radians between the heading `distance` along the route and the one kCornerSample further,
// from the two measurements either side (the line has at least two).
float RouteFollower::turnAt(float distance) const {
  const float last = static_cast<float>(turn_.size() - 1);
  const float at = std::isfinite(distance) ? std::clamp(distance / kTurnSpacing, 0.0f, last) : 0.0f;
  const size_t i = std::min(static_cast<size_t>(at), turn_.size() - 2);
  return glm::mix(turn_[i], turn_[i + 1], at - static_cast<float>(i));
}

// Nearest point of the route around the progress made so far, so that a loop of the road
// that passes close by further on does not pull the car off its way. A car that jumped (a
// respawn, a teleport) or lost the road is looked for along the whole route.
void RouteFollower::locate(glm::vec3 position) {
  const glm::vec2 p = flat(position);
  const bool jumped = !located_ || glm::length(p - lastPlace_) > kJumpDistance;
  lastPlace_ = p;
  Nearest best{1e30f, progress_};
  if (!jumped) nearest(p, progress_ - kSearchBehind, progress_ + kSearchAhead, best);
  if (jumped || best.distance > kLostDistance) nearest(p, -1.0f, 1e30f, best);
  progress_ = best.progress;
  located_ = true;
}

// Only the segments that reach into [from, to] are looked at, found by their distances along
// the line (which never decrease); a closer point replaces `best`.
void RouteFollower::nearest(glm::vec2 p, float from, float to, Nearest& best) const {
  // Squared distances while comparing: one square root at the end instead of one a segment.
  float bestSquared = best.distance < 1e18f ? best.distance * best.distance : 1e36f;
  float bestProgress = best.progress;
  const auto firstEnd = std::lower_bound(length_.begin() + 1, length_.end(), from);
  auto i = static_cast<size_t>(firstEnd - length_.begin()) - 1;
  while (i + 1 < line_.size() && length_[i] <= to) {
    if (i % kStretchSegments == 0 &&
        fartherThan(stretches_[i / kStretchSegments], p, bestSquared)) {
      i += kStretchSegments;
      continue;
    }
    const glm::vec2 a = flat(line_[i]);
    const glm::vec2 ab = flat(line_[i + 1]) - a;
    const float span = glm::dot(ab, ab);
    const float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 off = p - (a + ab * t);
    const float squared = glm::dot(off, off);
    if (squared < bestSquared) {
      bestSquared = squared;
      bestProgress = length_[i] + t * (length_[i + 1] - length_[i]);
    }
    ++i;
  }
  if (bestSquared < 1e36f) best = {std::sqrt(bestSquared), bestProgress};
}

// A stretch whose circle keeps farther from `p` than the nearest point found so far holds no
// nearer one (a millimetre spare for rounding).
bool RouteFollower::fartherThan(const Stretch& stretch, glm::vec2 p, float bestSquared) {
  const float gap = glm::length(p - stretch.centre) - stretch.radius;
  return gap > 0.0f && gap > std::sqrt(bestSquared) + 1e-3f;
}

// Circles around every kStretchSegments segments of the line, for the search above.
void RouteFollower::measureStretches() {
  stretches_.clear();
  for (size_t first = 0; first + 1 < line_.size(); first += kStretchSegments) {
    const size_t last = std::min(first + kStretchSegments, line_.size() - 1);
    glm::vec2 low = flat(line_[first]), high = low;
    for (size_t i = first; i <= last; ++i) {
      low = glm::min(low, flat(line_[i]));
      high = glm::max(high, flat(line_[i]));
    }
    const glm::vec2 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (size_t i = first; i <= last; ++i)
      radius = std::max(radius, glm::length(flat(line_[i]) - centre));
    stretches_.push_back({centre, radius});
  }
}

glm::vec3 RouteFollower::pointAt(float distance) const {
  if (line_.empty()) return glm::vec3(0.0f);
  if (distance <= 0.0f) return line_.front();
  if (!(distance < length_.back())) return line_.back();
  const size_t i = segmentEnd(distance);
  const float span = length_[i] - length_[i - 1];
  const float t = span > 0.0f ? (distance - length_[i - 1]) / span : 0.0f;
  return glm::mix(line_[i - 1], line_[i], t);
}

// The first point further along the line than `distance` (0 < distance < the line's length).
// The points lie about evenly along the line, so a guess from their average spacing lands a
// step or two away; a line that is far from even falls back to a binary search.
size_t RouteFollower::segmentEnd(float distance) const {
  const size_t last = length_.size() - 1;
  const auto guess = static_cast<size_t>(distance / length_.back() * static_cast<float>(last));
  size_t i = std::clamp<size_t>(guess + 1, 1, last);
  for (int step = 0; step < kShortWalk; ++step) {
    if (length_[i] <= distance) {
      ++i;
    } else if (length_[i - 1] > distance) {
      --i;
    } else {
      return i;
    }
  }
  return static_cast<size_t>(std::upper_bound(length_.begin(), length_.end(), distance) -
                             length_.begin());
}

glm::vec3 RouteFollower::directionAt(float distance) const {
  const glm::vec3 d = pointAt(distance + 1.0f) - pointAt(distance - 1.0f);
  const float len = glm::length(flat(d));
  return len > 1e-4f ? glm::vec3(d.x / len, 0.0f, d.z / len) : glm::vec3(0, 0, 1);
}

// The fastest speed from which every bend ahead can still be taken, braking in time.
float RouteFollower::safeSpeed(const DrivingStyle& style) const {
  float allowed = style.cruiseSpeed;
  const float horizon = style.cruiseSpeed * style.cruiseSpeed / (2.0f * style.braking) + 20.0f;
  for (float ahead = 0.0f; ahead < horizon; ahead += kSampleStep) {
    const float at = progress_ + ahead;
    if (at > routeLength()) break;
    // No bend further on can ask for less than braking from here over the distance to it.
    const float brakingRoom = 2.0f * style.braking * ahead;
    if (std::sqrt(brakingRoom) >= allowed) break;
    const float turn = turnAt(at);
    if (turn < 1e-3f) continue;
    const float radius = kCornerSample / turn;
    const float corner = std::sqrt(style.cornerGrip * radius);
    allowed = std::min(allowed, std::sqrt(corner * corner + brakingRoom));
  }
  return allowed;
}

bool RouteFollower::recovering(VehicleController& car, float dt) {
  if (reverseTime_ > 0.0f) {
    reverseTime_ -= dt;
    car.throttleInput = 0.0f;
    car.brakeInput = 1.0f;  // held at rest, the brake pedal backs the car up
    car.handbrakeInput = 0.0f;
    car.steerInput = -car.steerInput;
    return true;
  }
  const bool pushing = car.throttleInput > 0.3f;
  stuckTime_ = pushing && std::abs(car.speed()) < kStuckSpeed ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ < kStuckSeconds) return false;
  stuckTime_ = 0.0f;
  reverseTime_ = kReverseSeconds;
  return false;
}

// The handbrake keeps the brake pedal from backing a standing car up.
void RouteFollower::holdStill(VehicleController& car) {
  car.throttleInput = 0.0f;
  car.brakeInput = 1.0f;
  car.handbrakeInput = 1.0f;
  car.steerInput = 0.0f;
}

void RouteFollower::drive(VehicleController& car, const WaypointRoute* route,
                          const DrivingStyle& style, float dt) {
  if (!route) {
    holdStill(car);
    return;
  }
  follow(*route);
  if (line_.size() < 2) {
    holdStill(car);
    return;
  }
  const SceneObject& body = car.object();
  const glm::vec3 position = body.position();
  locate(position);
  const float speed = car.speed();
  const float lookAhead = std::clamp(6.0f + 0.45f * std::abs(speed), 6.0f, 22.0f);
  const float at = progress_ + lookAhead;
  const glm::vec3 right = glm::normalize(glm::cross(directionAt(at), glm::vec3(0, 1, 0)));
  const glm::vec3 target = pointAt(at) + right * style.laneOffset;

  const glm::vec3 toTarget = glm::inverse(body.rotation()) * (target - position);
  const float heading = std::atan2(glm::dot(toTarget, kLocalRight), toTarget.z);
  const float steer = std::clamp(heading / kMaxSteerAngle, -1.0f, 1.0f);

  const bool finished = progress_ >= routeLength() - 2.0f;
  const float wanted = finished ? 0.0f : safeSpeed(style);
  const float error = wanted - speed;
  car.handbrakeInput = 0.0f;
  car.steerInput = steer;
  if (error > 0.0f) {
    car.throttleInput = std::clamp(0.35f + 0.25f * error, 0.0f, 1.0f);
    car.brakeInput = 0.0f;
  } else if (error < -1.5f || finished) {
    car.throttleInput = 0.0f;
    car.brakeInput = speed > 0.5f ? std::clamp(-0.3f * error, 0.2f, 1.0f) : 0.0f;
  } else {
    car.throttleInput = 0.15f;
    car.brakeInput = 0.0f;
  }
  recovering(car, dt);
}

}  // namespace platform
