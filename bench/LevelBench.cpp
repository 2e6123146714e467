// Every real level of the game scene, headless, with the autopilot driving the player's car
// and the opponents out: how many times faster than real time each level runs, and what a
// frame costs. Rounds go over all levels in turn, so a busy moment spreads over them alike.
//   level_bench [--seconds 30] [--rounds 3] [--no-physics] [--first 1] [--last 15]
// Pin it to one core for figures worth comparing: taskset -c 3 build/release/bench/level_bench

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
  std::vector<double> ratios, microseconds;
  double allocations = 0.0;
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
      const bench::LevelTiming t = run.run(frames, bench::allocationCount);
      LevelFigures& f = figures[static_cast<size_t>(level - s.first)];
      f.ratios.push_back(t.realTimeRatio());
      f.microseconds.push_back(t.microsecondsPerFrame());
      f.allocations = std::max(f.allocations, t.allocationsPerFrame());
    }
  std::printf("load average after: %s\n\n", loadAverage().c_str());
  std::printf("level  x real time (median, min-max)   us a frame   allocations a frame\n");
  double slowest = 1e30, fastest = 0.0;
  for (size_t i = 0; i < figures.size(); ++i) {
    const LevelFigures& f = figures[i];
    const double ratio = median(f.ratios);
    slowest = std::min(slowest, ratio);
    fastest = std::max(fastest, ratio);
    std::printf("%5zu  %8.0f (%6.0f-%6.0f)          %9.2f   %8.2f\n", i + s.first, ratio,
                *std::min_element(f.ratios.begin(), f.ratios.end()),
                *std::max_element(f.ratios.begin(), f.ratios.end()), median(f.microseconds),
                f.allocations);
  }
  std::printf("\nslowest %.0fx, fastest %.0fx: slowest / fastest = %.2f\n", slowest, fastest,
              slowest / fastest);
  return 0;
}
