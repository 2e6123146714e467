// What each extra route-following car costs: a race level with 0, 10, 50 and 100 more
// computer-driven jeeps on its route, logic only and with physics. The cost per car is the
// frame's growth over the level without extra cars, divided by their number.
// Times are the thread's processor time, which a busy machine disturbs less than the wall clock.
//   car_scaling_bench [--level 15] [--seconds 10] [--rounds 3]
// Pin it to one core: taskset -c 3 build/release/bench/car_scaling_bench

#include "LevelRun.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Settings {
  int level = 15;
  double seconds = 10.0;
  int rounds = 3;
};

Settings readArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--level") s.level = std::clamp(std::atoi(value), 1, 15);
    if (name == "--seconds") s.seconds = std::max(std::atof(value), 1.0);
    if (name == "--rounds") s.rounds = std::max(std::atoi(value), 1);
  }
  return s;
}

constexpr std::array<int, 4> kExtraCars = {0, 10, 50, 100};
constexpr int kSettleFrames = 60;  // the new cars land and pull away

// Microseconds of processor time a frame with `cars` extra cars, in the least disturbed of the
// runs: on a shared machine other work only ever adds to a run's time.
double frameCost(const Settings& s, int cars, bool physics) {
  double best = 1e30;
  for (int round = 0; round < s.rounds; ++round) {
    bench::LevelRun run(s.level, physics);
    run.addRouteCars(cars);
    run.run(kSettleFrames);
    best =
        std::min(best, run.run(static_cast<int>(s.seconds * 60.0 + 0.5)).cpuMicrosecondsPerFrame());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const Settings s = readArguments(argc, argv);
  std::printf("level %d, %.0f s of racing a run, the fastest of %d runs\n\n", s.level, s.seconds,
              s.rounds);
  std::printf(
      "extra cars   logic us a frame   per extra car   physics us a frame   per extra car\n");
  const double logicBase = frameCost(s, 0, false);
  const double physicsBase = frameCost(s, 0, true);
  for (int cars : kExtraCars) {
    const double logic = cars ? frameCost(s, cars, false) : logicBase;
    const double physics = cars ? frameCost(s, cars, true) : physicsBase;
    if (cars == 0) {
      std::printf("%10d   %16.2f   %13s   %18.2f   %13s\n", cars, logic, "-", physics, "-");
      continue;
    }
    std::printf("%10d   %16.2f   %13.3f   %18.2f   %13.3f\n", cars, logic,
                (logic - logicBase) / cars, physics, (physics - physicsBase) / cars);
  }
  return 0;
}
