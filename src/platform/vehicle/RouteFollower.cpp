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
constexpr float kCornerSample = 8.0f;   // metres between headings compared for a bend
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
  const PathMesh* road = nullptr;
  if (SceneObject* o = route.road.get()) road = o->get<PathMesh>();
  const int32_t builds = road ? road->pathsBuilt() : 0;
  if (&route == route_ && builds == roadBuilds_) return;
  route_ = &route;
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
  located_ = false;
  progress_ = 0.0f;
}

// Nearest point of the route around the progress made so far, so that a loop of the road
// that passes close by further on does not pull the car off its way.
void RouteFollower::locate(glm::vec3 position) {
  const glm::vec2 p = flat(position);
  float bestDistance = 1e30f;
  float bestProgress = progress_;
  const auto search = [&](float from, float to) {
    for (size_t i = 0; i + 1 < line_.size(); ++i) {
      if (length_[i + 1] < from || length_[i] > to) continue;
      const glm::vec2 a = flat(line_[i]);
      const glm::vec2 ab = flat(line_[i + 1]) - a;
      const float span = glm::dot(ab, ab);
      const float t = span > 0.0f ? std::clamp(glm::dot(p - a, ab) / span, 0.0f, 1.0f) : 0.0f;
      const float d = glm::length(p - (a + ab * t));
      if (d < bestDistance) {
        bestDistance = d;
        bestProgress = length_[i] + t * (length_[i + 1] - length_[i]);
      }
    }
  };
  if (located_) search(progress_ - kSearchBehind, progress_ + kSearchAhead);
  if (!located_ || bestDistance > kLostDistance) search(-1.0f, 1e30f);
  progress_ = bestProgress;
  located_ = true;
}

glm::vec3 RouteFollower::pointAt(float distance) const {
  if (line_.empty()) return glm::vec3(0.0f);
  if (distance <= 0.0f) return line_.front();
  auto it = std::upper_bound(length_.begin(), length_.end(), distance);
  if (it == length_.end()) return line_.back();
  const size_t i = static_cast<size_t>(it - length_.begin());
  const float span = length_[i] - length_[i - 1];
  const float t = span > 0.0f ? (distance - length_[i - 1]) / span : 0.0f;
  return glm::mix(line_[i - 1], line_[i], t);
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
  for (float ahead = 0.0f; ahead < horizon; ahead += 4.0f) {
    const float at = progress_ + ahead;
    if (at > routeLength()) break;
    const glm::vec3 a = directionAt(at);
    const glm::vec3 b = directionAt(at + kCornerSample);
    const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (turn < 1e-3f) continue;
    const float radius = kCornerSample / turn;
    const float corner = std::sqrt(style.cornerGrip * radius);
    allowed = std::min(allowed, std::sqrt(corner * corner + 2.0f * style.braking * ahead));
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
