/*
 * Brings a real level to the point where the race is under way, then times frames of it. The
 * constructor runs frames until the menu is up, invokes the level's button, engages the autopilot,
 * waits for the race state and lets a few more seconds of game time pass. Extra cars may then be
 * placed along the active route before the timed run. Everything is stepped by the same fixed
 * delta, and waits are measured in game time.
 */
#include "LevelRun.h"

#include "app/GameTypes.h"
#include "flow/GUIManager.h"
#include "flow/GameManager.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointDriver.h"
#include "platform/vehicle/WaypointRoute.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include <time.h>
#include <unistd.h>

namespace bench {

namespace {

constexpr double kDelta = 1.0 / 60.0;
constexpr double kOpponentsOut = 3.2;    // seconds after the race set-up
constexpr float kFirstCarAhead = 40.0f;  // metres of route between the start and the first car
constexpr float kCarSpacing = 15.0f;
constexpr float kLane = 1.8f;

std::filesystem::path freshDirectory() {
  static std::atomic<int> counter{0};
  for (;;) {
    auto dir = std::filesystem::temp_directory_path() /
               ("jeep-level-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(dir)) return dir;
  }
}

// This clock advances only while the calling thread runs, so work done on other threads is not in
// the figure.
double threadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Both managers must exist, because the constructor dereferences the GUI manager as soon as this
// holds.
bool inMenu(platform::Application& app) {
  const game::GameManager* gm = game::GameManager::Instance(app);
  return gm && game::GUIManager::Instance(app) && gm->mainstate == game::MainStates::MENU;
}

bool racing(platform::Application& app) {
  const game::GameManager* gm = game::GameManager::Instance(app);
  return gm && gm->mainstate == game::MainStates::GAME;
}

struct RoutePlace {
  glm::vec3 position;
  glm::vec3 direction;
};

// The place `distance` metres along the waypoints (measured flat), and the way on from there.
RoutePlace along(const std::vector<glm::vec3>& points, float distance) {
  // Uses up the distance segment by segment. With points at z = 0, 30 and 60 and a distance of 40,
  // the first segment takes 30 and the second gets t = 10 / 30, so z = 40. Lengths ignore height,
  // but the interpolated position keeps it.
  for (size_t i = 1; i < points.size(); ++i) {
    glm::vec3 step = points[i] - points[i - 1];
    step.y = 0.0f;
    const float length = glm::length(step);
    // Points that coincide, or differ only in height, have no flat length and would cause a
    // division by zero below.
    if (length <= 0.0f) continue;
    if (distance <= length || i + 1 == points.size()) {
      // The clamp puts a distance beyond the route's end on the last waypoint.
      const float t = std::min(distance / length, 1.0f);
      return {glm::mix(points[i - 1], points[i], t), step / length};
    }
    distance -= length;
  }
  // Reached with fewer than two points, or when the last segment has no flat length; the direction
  // then defaults to +z.
  return {points.empty() ? glm::vec3(0.0f) : points.back(), glm::vec3(0, 0, 1)};
}

}  // namespace

LevelRun::LevelRun(int level, bool physics) : data_(freshDirectory()) {
  platform::AppConfig config;
  config.dataDir = data_;
  config.assetsDir = JEEP_SOURCE_ASSETS;
  config.firstScene = "GameScene";
  config.physics = physics;
  config.echoLog = false;
  app_ = std::make_unique<platform::Application>(config, app::gameModule());
  framesUntil(inMenu, 10.0);
  game::GUIManager& gui = *game::GUIManager::Instance(*app_);
  const platform::OpInfo* button = gui.type().op("level" + std::to_string(level));
  if (!button) throw std::runtime_error("no level " + std::to_string(level));
  button->invoke(gui);
  platform::Autopilot::engage(app_->scene(), true);
  framesUntil(racing, 6.0);
  // Counted from the moment the race state is seen: 3.2 s is about 192 frames.
  const double setUp = app_->clock().gameTime;
  while (app_->clock().gameTime < setUp + kOpponentsOut) app_->frame(kDelta);
}

LevelRun::~LevelRun() {
  // The application is destroyed before the data directory it was given is removed.
  app_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_, ec);
}

// The condition is tested before each frame, so one that already holds costs no frame. The limit
// is game time, so a slow machine does not use it up sooner.
void LevelRun::framesUntil(bool (*reached)(platform::Application&), double limitSeconds) {
  const double end = app_->clock().gameTime + limitSeconds;
  while (!reached(*app_)) {
    if (app_->clock().gameTime > end) throw std::runtime_error("the level did not start");
    app_->frame(kDelta);
  }
}

void LevelRun::addRouteCars(int count) {
  platform::Scene& scene = app_->scene();
  const platform::WaypointRoute* route = platform::WaypointRoute::active(scene);
  if (!route) throw std::runtime_error("the level has no route");
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 ? kLane : -kLane;
    // Integer division pairs the cars: 0 and 1 stand at 40 m, 2 and 3 at 55 m, 4 and 5 at 70 m,
    // one in each lane.
    const RoutePlace place =
        along(route->points, kFirstCarAhead + kCarSpacing * static_cast<float>(i / 2));
    // The direction is flat and of unit length, so its cross product with the up axis is never
    // zero and can be normalized.
    const glm::vec3 right = glm::normalize(glm::cross(place.direction, glm::vec3(0, 1, 0)));
    // Created inactive and switched on at the end of the loop body, so the car goes live with all
    // its components and settings in place.
    platform::SceneObject& car =
        scene.createObject("RouteCar" + std::to_string(i + 1), nullptr, false);
    car.setPosition(place.position + right * side + glm::vec3(0, 1.2f, 0));
    // atan2(x, z) is the turn about y that takes +z to the route's direction: 0 for +z, 90 degrees
    // for +x.
    car.setRotation(
        glm::angleAxis(std::atan2(place.direction.x, place.direction.z), glm::vec3(0, 1, 0)));
    car.add<platform::RigidBody>().mass = 1200.0f;
    car.add<platform::BoxCollider>().size = {1.9f, 1.1f, 4.0f};
    car.add<platform::VehicleController>().switchedOn = true;
    car.add<platform::WaypointDriver>().laneOffset = side;
    car.setActive(true);
  }
}

LevelTiming LevelRun::run(int frames, uint64_t (*allocations)()) {
  LevelTiming t;
  const double gameStart = app_->clock().gameTime;
  // Without a counting function the allocation figure stays 0.
  const uint64_t allocationsBefore = allocations ? allocations() : 0;
  const double cpuStart = threadCpuSeconds();
  // The wall clock is read last before the loop and first after it, so reading the other counters
  // stays outside its interval.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) app_->frame(kDelta);
  t.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  t.cpuSeconds = threadCpuSeconds() - cpuStart;
  t.allocations = allocations ? allocations() - allocationsBefore : 0;
  // Taken from the application's clock, so the real-time ratios use the game time that actually
  // passed.
  t.gameSeconds = app_->clock().gameTime - gameStart;
  t.frames = frames;
  return t;
}

}  // namespace bench
