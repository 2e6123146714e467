// Every real level of the game scene, headless, with the autopilot driving the player's car
// and the opponents out: how many times faster than real time each level runs, and what a
// frame costs. Rounds go over all levels in turn, so a busy moment spreads over them alike.
//   level_bench [--seconds 30] [--rounds 3] [--no-physics] [--first 1] [--last 15]
// Pin it to one core for figures worth comparing: taskset -c 3 build/release/bench/level_bench
// Each level's figures are the median and the best of its rounds, by the wall clock and by the
// processor time of the thread (which leaves out the time the core spent on other programs);
// on a shared machine the best round is the one least disturbed.
// JEEP_BENCH_ALLOC_TRACE=1 prints the call stack of the first allocation in a timed frame.

#include "AllocCounter.h"
#include "LevelRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Settings {
  double seconds = 30.0;
  int rounds = 3;
  bool physics = true;
  int first = 1;
  int last = 15;
};

Settings readArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "0";
    if (name == "--no-physics") {
      s.physics = false;
      continue;
    }
    if (name == "--seconds") s.seconds = std::max(std::atof(value), 1.0);
    if (name == "--rounds") s.rounds = std::max(std::atoi(value), 1);
    if (name == "--first") s.first = std::clamp(std::atoi(value), 1, 15);
    if (name == "--last") s.last = std::clamp(std::atoi(value), 1, 15);
    ++i;
  }
  s.last = std::max(s.last, s.first);
  return s;
}

std::string loadAverage() {
  std::string one, five, fifteen;
  std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct LevelFigures {
  std::vector<double> ratios, cpuRatios, cpuMicroseconds;
  double allocations = 0.0;
};

double best(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

// The slowest and the fastest level by one of the figures.
struct Spread {
  double slowest = 1e30, fastest = 0.0;
  void add(double ratio) {
    slowest = std::min(slowest, ratio);
    fastest = std::max(fastest, ratio);
  }
  void print(const char* what) const {
    std::printf("%-26s slowest %5.0fx, fastest %5.0fx, slowest / fastest = %.2f\n", what, slowest,
                fastest, slowest / fastest);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const Settings s = readArguments(argc, argv);
  const int frames = static_cast<int>(s.seconds * 60.0 + 0.5);
  std::printf("levels %d-%d, %s, %d frames of 1/60 s after the opponents are out, %d rounds\n",
              s.first, s.last, s.physics ? "physics on" : "logic only", frames, s.rounds);
  std::printf("load average before: %s\n", loadAverage().c_str());
  std::vector<LevelFigures> figures(static_cast<size_t>(s.last - s.first + 1));
  for (int round = 0; round < s.rounds; ++round)
    for (int level = s.first; level <= s.last; ++level) {
      bench::LevelRun run(level, s.physics);
      bench::armAllocationTrace(true);
      const bench::LevelTiming t = run.run(frames, bench::allocationCount);
      bench::armAllocationTrace(false);
      LevelFigures& f = figures[static_cast<size_t>(level - s.first)];
      f.ratios.push_back(t.realTimeRatio());
      f.cpuRatios.push_back(t.cpuRealTimeRatio());
      f.cpuMicroseconds.push_back(t.cpuMicrosecondsPerFrame());
      f.allocations = std::max(f.allocations, t.allocationsPerFrame());
    }
  std::printf("load average after: %s\n\n", loadAverage().c_str());
  std::printf("       times faster than real time     us of processor a frame   allocations\n");
  std::printf("level  wall median  cpu median  cpu best    median       best       a frame\n");
  Spread wall, cpu, cpuBest;
  for (size_t i = 0; i < figures.size(); ++i) {
    const LevelFigures& f = figures[i];
    wall.add(median(f.ratios));
    cpu.add(median(f.cpuRatios));
    cpuBest.add(best(f.cpuRatios));
    std::printf("%5zu  %11.0f %11.0f %9.0f %9.2f  %9.2f    %8.2f\n", i + s.first, median(f.ratios),
                median(f.cpuRatios), best(f.cpuRatios), median(f.cpuMicroseconds),
                *std::min_element(f.cpuMicroseconds.begin(), f.cpuMicroseconds.end()),
                f.allocations);
  }
  std::printf("\n");
  wall.print("wall clock, medians:");
  cpu.print("processor time, medians:");
  cpuBest.print("processor time, best:");
  return 0;
}
