#include "platform/shell/render/GroundEffects.h"

#include "platform/physics/RigidBody.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/render/TerrainSurround.h"
#include "platform/terrain/Terrain.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <optional>

namespace platform::shell {

namespace {

constexpr float kReach = 90.0f;       // metres from the camera; further away nobody sees it
constexpr float kDustSpeed = 3.0f;    // m/s over the ground before wheels raise dust
constexpr float kSkidSlip = 2.5f;     // m/s of tyre slide that marks the ground
constexpr float kSmokeSlip = 5.0f;    // ... and that smokes on the road
constexpr float kSkidStep = 0.35f;    // metres of track per strip
constexpr float kHardKnock = 7.0f;    // m/s of speed lost in one frame
constexpr float kSplashDepth = 0.6f;  // metres above the surface at which a car is in water
constexpr float kTeleport = 6.0f;     // metres in a frame: put there, not driven there
const glm::vec4 kGrassDust{0.62f, 0.57f, 0.43f, 0.42f};
const glm::vec4 kMudDust{0.36f, 0.28f, 0.19f, 0.5f};
const glm::vec4 kSandDust{0.82f, 0.72f, 0.52f, 0.45f};
const glm::vec4 kTyreSmoke{0.82f, 0.82f, 0.8f, 0.32f};
const glm::vec4 kSpray{0.82f, 0.9f, 0.96f, 0.75f};
const glm::vec4 kSpark{1.0f, 0.78f, 0.32f, 1.0f};

glm::vec4 dustColour(SurfaceKind surface) {
  switch (surface) {
    case SurfaceKind::Mud:
      return kMudDust;
    case SurfaceKind::Sand:
      return kSandDust;
    default:
      return kGrassDust;
  }
}

// Until the wheels report the ground they stand on, a wheel beyond every road's edge counts as
// on grass: measured to the centre-line samples next to the car's nearest one.
// The surface of water under `at` and its height, if `at` is over a pool or the lake round a
// terrain.
std::optional<float> waterUnder(const SceneView& scene, glm::vec3 at) {
  for (const DrawItem& item : scene.items) {
    if (item.kind == DrawItem::Kind::Terrain) {
      const glm::vec3 corner(item.model[3]);
      const glm::vec3 size = item.terrain->size;
      const bool beyond = at.x < corner.x || at.z < corner.z || at.x > corner.x + size.x ||
                          at.z > corner.z + size.z;
      if (beyond) return corner.y - kLakeDepth;
      continue;
    }
    if (!item.filter || item.filter->shape != "water") continue;
    const glm::vec3 centre(item.model[3]);
    const float radius = 0.5f * glm::length(glm::vec3(item.model[0]));  // a disc 1 across
    const glm::vec2 d(at.x - centre.x, at.z - centre.z);
    if (glm::dot(d, d) <= radius * radius) return centre.y;
  }
  return std::nullopt;
}

}  // namespace

void GroundEffects::clear() {
  particles_.clear();
  skids_.clear();
  cars_ = {};
}

void GroundEffects::update(const SceneView& scene, glm::vec3 eye, float dt) {
  if (!(dt > 0.0f)) return;  // the game is frozen, and so is what it stirred up
  dt = std::min(dt, 0.1f);
  particles_.update(dt);
  skids_.update(dt);
  for (CarTrack& t : cars_) t.seen = false;
  for (const VehicleController* car : scene.cars) {
    const SceneObject& object = car->object();
    if (glm::distance(object.position(), eye) > kReach) continue;
    if (CarTrack* track = trackOf(object)) follow(scene, *car, *track, dt);
  }
  for (CarTrack& t : cars_)
    if (!t.seen) t = CarTrack{};
}

GroundEffects::CarTrack* GroundEffects::trackOf(const SceneObject& car) {
  CarTrack* free = nullptr;
  for (CarTrack& t : cars_) {
    if (t.car == car.handle()) {
      t.seen = true;
      return &t;
    }
    if (!free && t.car == ObjectHandle{}) free = &t;
  }
  if (!free) return nullptr;
  *free = CarTrack{};
  free->car = car.handle();
  free->seen = true;
  return free;
}

void GroundEffects::follow(const SceneView& scene, const VehicleController& car, CarTrack& track,
                           float dt) {
  const SceneObject& object = car.object();
  const RigidBody* body = object.get<RigidBody>();
  const glm::vec3 position = object.position();
  const glm::vec3 velocity = body ? body->velocity() : glm::vec3(0.0f);
  const bool moved = track.known && glm::distance(position, track.position) > kTeleport;
  if (!body || body->isKinematic || moved) {
    // Put somewhere, or held still by the game: its tracks start again from there.
    track = CarTrack{track.car, position, velocity, false, track.wet, true, {}};
    return;
  }
  if (track.known && glm::length(velocity - track.velocity) > kHardKnock) {
    const glm::vec3 heading =
        glm::length(track.velocity) > 0.1f ? glm::normalize(track.velocity) : object.forward();
    sparks(position + heading * 1.9f + glm::vec3(0.0f, 0.3f, 0.0f), track.velocity - velocity);
  }
  const std::optional<float> water = waterUnder(scene, position);
  const bool wet = water && position.y - *water < kSplashDepth;
  if (wet && !track.wet) splash(glm::vec3(position.x, *water, position.z), glm::length(velocity));
  track.wet = wet;
  for (int i = 0; i < kWheels; ++i) {
    const WheelContact& contact = car.wheelContact(i);
    if (!contact.onGround) {
      track.wheels[static_cast<size_t>(i)].sliding = false;
      continue;
    }
    const bool offRoad = contact.surface != SurfaceKind::Road;
    wheelStep(contact, offRoad, velocity, track.wheels[static_cast<size_t>(i)], dt);
  }
  track.position = position;
  track.velocity = velocity;
  track.known = true;
}

void GroundEffects::wheelStep(const WheelContact& contact, bool offRoad, glm::vec3 carVelocity,
                              WheelTrack& track, float dt) {
  const bool sliding = contact.slip > kSkidSlip;
  if (sliding && !track.sliding) track.last = contact.point;
  if (sliding && glm::distance(track.last, contact.point) > kSkidStep) {
    const float strength = std::clamp((contact.slip - kSkidSlip) / 6.0f + 0.3f, 0.0f, 0.75f);
    skids_.add({track.last, contact.point, contact.normal, strength * (offRoad ? 0.6f : 1.0f)});
    track.last = contact.point;
  }
  track.sliding = sliding;

  const float speed = glm::length(carVelocity);
  const bool smoking = !offRoad && contact.slip > kSmokeSlip;
  if (!(offRoad && speed > kDustSpeed) && !smoking) {
    track.dustDue = 0.0f;
    return;
  }
  // Faster, and sliding, throws up more.
  track.dustDue += dt * (offRoad ? 0.45f * speed + 1.5f * contact.slip : 2.0f * contact.slip);
  const glm::vec4 colour = smoking ? kTyreSmoke : dustColour(contact.surface);
  for (; track.dustDue >= 1.0f; track.dustDue -= 1.0f) {
    Particle p;
    p.position = contact.point + contact.normal * 0.15f + randomSpread(0.2f);
    p.velocity = -carVelocity * 0.12f + randomSpread(0.8f) + contact.normal * random(0.4f, 1.2f);
    p.colour = colour;
    // Kept small: a software rasteriser pays for every blended pixel of a puff.
    p.size = random(0.4f, 0.7f);
    p.growth = random(0.6f, 1.1f);
    p.gravity = -0.02f;
    p.drag = 1.4f;
    p.life = random(1.2f, 2.0f);
    particles_.spawn(p);
  }
}

void GroundEffects::splash(glm::vec3 at, float speed) {
  const float strength = std::clamp(speed / 12.0f, 0.5f, 1.5f);
  for (int i = 0; i < 70; ++i) {
    Particle p;
    p.position = at + randomSpread(1.2f) * glm::vec3(1.0f, 0.0f, 1.0f);
    const glm::vec3 out = randomSpread(1.0f) * glm::vec3(1.0f, 0.0f, 1.0f);
    p.velocity = out * 3.5f * strength + glm::vec3(0.0f, random(2.5f, 7.0f) * strength, 0.0f);
    p.colour = kSpray;
    p.size = random(0.25f, 0.5f);
    p.growth = 0.6f;
    p.gravity = 1.0f;
    p.drag = 0.4f;
    p.life = random(0.8f, 1.4f);
    particles_.spawn(p);
  }
}

void GroundEffects::sparks(glm::vec3 at, glm::vec3 impact) {
  const glm::vec3 back = glm::length(impact) > 0.1f ? -glm::normalize(impact) : glm::vec3(0.0f);
  for (int i = 0; i < 26; ++i) {
    Particle p;
    p.position = at + randomSpread(0.4f);
    p.velocity = back * 2.5f + randomSpread(5.0f) + glm::vec3(0.0f, random(1.0f, 3.5f), 0.0f);
    p.colour = kSpark;
    p.size = random(0.07f, 0.13f);
    p.gravity = 1.0f;
    p.drag = 0.6f;
    p.life = random(0.3f, 0.6f);
    particles_.spawn(p);
  }
}

// Presentation only, so a generator of its own: the game's runs stay deterministic.
float GroundEffects::random(float lo, float hi) {
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return lo + (hi - lo) * static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 GroundEffects::randomSpread(float radius) {
  return {random(-radius, radius), random(-radius, radius), random(-radius, radius)};
}

}  // namespace platform::shell
