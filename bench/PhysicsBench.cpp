// Physics benchmarks: one fixed step with three jeeps on a heightfield, and a headless race
// simulation reported as how many times faster than real time it runs.
//   cmake --preset release && cmake --build build/release --target physics_bench
//   build/release/bench/physics_bench

#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Application.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using nlohmann::json;

json wheel(const char* name, float x, float z) {
  return {{"name", name}, {"position", {x, -0.35f, z}}};
}

// A jeep as the game scene has it, driving round in a wide circle so it stays on the terrain.
json jeep(const std::string& name, float x, float steer, int profile) {
  return {{"name", name},
          {"position", {x, 14.0f, 0.0f}},
          {"components",
           {{{"type", "RigidBody"}, {"fields", {{"mass", 1200}}}},
            {{"type", "BoxCollider"}, {"fields", {{"size", {1.9f, 1.1f, 4.0f}}}}},
            {{"type", "VehicleController"},
             {"fields",
              {{"switchedOn", true},
               {"throttleInput", 0.8f},
               {"steerInput", steer},
               {"profile", profile}}}}}},
          {"children",
           {{{"name", "Wheels"},
             {"children",
              {wheel("FrontLeft", -0.95f, 1.35f), wheel("FrontRight", 0.95f, 1.35f),
               wheel("RearLeft", -0.95f, -1.35f), wheel("RearRight", 0.95f, -1.35f)}}}}}};
}

json raceScene(int resolution) {
  json terrain = {
      {"name", "Terrain"},
      {"position", {-128, 0, -128}},
      {"components",
       {{{"type", "Terrain"},
         {"fields", {{"size", {256, 12, 256}}, {"resolution", resolution}, {"seed", 3}}}},
        {{"type", "TerrainCollider"}}}}};
  return {{"scene", "Race"},
          {"buildIndex", 0},
          {"objects",
           {terrain, jeep("Player", 0, 0.3f, 1), jeep("Opponent1", -8, -0.25f, 3),
            jeep("Opponent2", 8, 0.2f, 5)}}};
}

// An application on the race scene, in a directory of its own.
class RaceApp {
 public:
  explicit RaceApp(int resolution) : dir_(freshDirectory()) {
    std::filesystem::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes" / "race.json") << raceScene(resolution).dump();
    platform::AppConfig config{
        .dataDir = dir_ / "data", .assetsDir = dir_, .firstScene = "0", .echoLog = false};
    app_ = std::make_unique<platform::Application>(config, platform::GameModule{});
  }
  ~RaceApp() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  RaceApp(const RaceApp&) = delete;
  RaceApp& operator=(const RaceApp&) = delete;

  platform::Application& app() { return *app_; }

 private:
  static std::filesystem::path freshDirectory() {
    static std::atomic<int> counter{0};
    for (;;) {
      auto dir =
          std::filesystem::temp_directory_path() /
          ("jeep-physics-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
      if (std::filesystem::create_directory(dir)) return dir;
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<platform::Application> app_;
};

constexpr double kStep = platform::PhysicsWorld::kFixedStep;

// One fixed step of the world alone: three raycast vehicles, their springs and the terrain.
void BM_PhysicsStepThreeJeeps(benchmark::State& state) {
  RaceApp race(static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i) race.app().frame(kStep);  // landed and driving
  platform::PhysicsWorld& world = *race.app().scene().physics();
  for (auto _ : state) world.advance(static_cast<float>(kStep));
}
BENCHMARK(BM_PhysicsStepThreeJeeps)->Arg(129)->Arg(257)->Unit(benchmark::kMicrosecond);

// A whole frame as the game runs it: controllers, then the physics step.
void BM_RaceFrameThreeJeeps(benchmark::State& state) {
  RaceApp race(129);
  for (int i = 0; i < 120; ++i) race.app().frame(kStep);
  for (auto _ : state) race.app().frame(kStep);
}
BENCHMARK(BM_RaceFrameThreeJeeps)->Unit(benchmark::kMicrosecond);

// Sixty game seconds of racing at sixty steps a second; the goal is at least 200x real time.
void BM_HeadlessRaceMinute(benchmark::State& state) {
  constexpr double kGameSeconds = 60.0;
  double wall = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto race = std::make_unique<RaceApp>(129);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < static_cast<int>(kGameSeconds / kStep); ++frame)
      race->app().frame(kStep);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    race.reset();
    state.ResumeTiming();
  }
  state.counters["x_realtime"] = kGameSeconds * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessRaceMinute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
