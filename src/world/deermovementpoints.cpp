#include "world/deermovementpoints.h"

#include "platform/core/Math.h"

namespace game {

using Self = deermovementpoints;

namespace {
// The turn rate is fixed; the `smooth` field is not read.
constexpr float kTurnRate = 2.0f;
constexpr float kArrivalHalfSize = 1.0f;

// Within the square of one unit around the waypoint, bounds included; height is ignored.
bool insideSquare(glm::vec3 own, glm::vec3 waypoint) {
  return own.x >= waypoint.x - kArrivalHalfSize && own.x <= waypoint.x + kArrivalHalfSize &&
         own.z >= waypoint.z - kArrivalHalfSize && own.z <= waypoint.z + kArrivalHalfSize;
}
}  // namespace

void deermovementpoints::describe(platform::Registry& r, int order) {
  r.add<Self>("deermovementpoints", order)
      .instance(&Self::Instance)
      .field("pointa", &Self::pointa)
      .field("pointb", &Self::pointb)
      .field("pointc", &Self::pointc)
      .field("pointd", &Self::pointd)
      .field("pA", &Self::pA)
      .field("pB", &Self::pB)
      .field("pC", &Self::pC)
      .field("pD", &Self::pD)
      .field("smooth", &Self::smooth)
      .field("speed", &Self::speed)
      .field("movement", &Self::movement)
      .readOnly("anim", &Self::anim);
}

void deermovementpoints::onFrame() {
  if (platform::SceneObject* waypoint = currentWaypoint()) {
    const glm::vec3 target = waypoint->position();
    turnToward(target);
    walkToward(target);
  }
  // Every frame, whatever the target: crossing another waypoint's square re-targets the walk.
  testArrivals();
}

platform::SceneObject* deermovementpoints::currentWaypoint() const {
  if (pA) return pointa.get();
  if (pB) return pointb.get();
  if (pC) return pointc.get();
  if (pD) return pointd.get();
  return nullptr;
}

void deermovementpoints::turnToward(glm::vec3 target) {
  const glm::quat goal = platform::lookRotation(target - object().position());
  object().setRotation(platform::slerpClamped(object().rotation(), goal, kTurnRate * frameTime()));
}

void deermovementpoints::walkToward(glm::vec3 target) {
  object().setPosition(platform::moveTowards(object().position(), target, speed * frameTime()));
}

// In the order a, b, c, d, so a later waypoint wins where squares overlap.
void deermovementpoints::testArrivals() {
  const glm::vec3 own = object().position();
  const auto arrivedAt = [&](const platform::ObjectRef& waypoint) {
    const platform::SceneObject* w = waypoint.get();
    return w && insideSquare(own, w->position());
  };
  if (arrivedAt(pointa)) setHeading(false, true, false, false);
  if (arrivedAt(pointb)) setHeading(false, false, true, false);
  if (arrivedAt(pointc)) setHeading(false, false, false, true);
  if (arrivedAt(pointd)) setHeading(false, false, false, false);
}

void deermovementpoints::setHeading(bool a, bool b, bool c, bool d) {
  pA = a;
  pB = b;
  pC = c;
  pD = d;
}

}  // namespace game
