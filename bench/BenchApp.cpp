/*
 * Builds a throwaway application for the benchmarks: it makes a unique temporary directory, writes
 * a scene with no objects into it, and starts the application with the benchmark components
 * registered through the game module. Frames then advance by a fixed step, and destruction removes
 * the directory again.
 */
#include "BenchApp.h"

#include <atomic>
#include <fstream>
#include <string>

#include <unistd.h>

namespace bench {

namespace {

void registerBenchTypes(platform::Registry& r) {
  r.add<FrameWorker<-20>>("FrameWorkerEarly", -20);
  r.add<FrameWorker<0>>("FrameWorker", 0);
  r.add<FrameWorker<10>>("FrameWorkerLate", 10);
  r.add<FrameWorker<30>>("FrameWorkerLast", 30);
  r.add<LateWorker>("LateWorker", 0);
  r.add<Passive>("Passive", 0);
  r.add<Ticker>("Ticker", 0).op<&Ticker::Tick>("Tick");
  r.add<Repeater>("Repeater", 0).op<&Repeater::Again>("Again");
  r.add<Looper>("Looper", 0);
  r.add<Blinker>("Blinker", 0);
  r.add<Toggler>("Toggler", 50);
}

std::filesystem::path freshDirectory() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    std::string name = "jeep-bench-";
    name.append(std::to_string(getpid())).append("-").append(std::to_string(counter++));
    auto dir = base / name;
    // create_directory returns false when the name is already taken, and the loop then tries the
    // next counter value.
    if (std::filesystem::create_directory(dir)) return dir;
  }
}

}  // namespace

BenchApp::BenchApp() : dir_(freshDirectory()) {
  std::filesystem::create_directories(dir_ / "scenes");
  // The temporary stream closes at the end of this statement, so the scene is fully written before
  // the application is constructed.
  std::ofstream(dir_ / "scenes" / "bench.json")
      << R"({"scene":"Bench","buildIndex":0,"objects":[]})";
  platform::AppConfig config{.dataDir = dir_ / "data",
                             .assetsDir = dir_,
                             .firstScene = "0",
                             .physics = false,
                             .echoLog = false};
  platform::GameModule module;
  module.registerTypes = registerBenchTypes;
  app_ = std::make_unique<platform::Application>(config, module);
}

BenchApp::~BenchApp() {
  // The application goes first, while its directory still exists. The error_code overload below
  // keeps a failed removal from throwing out of the destructor.
  app_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void BenchApp::frames(int count) {
  for (int i = 0; i < count; ++i) app_->frame(kDelta);
}

}  // namespace bench
