#include "app/Program.h"

#include "app/GameTypes.h"
#include "app/console/ConsoleDriver.h"
#include "app/console/HeadlessHost.h"

#include <fstream>
#include <memory>

namespace app {

namespace {

constexpr int kStartFailed = 1;

void printLoadErrors(const platform::SceneLoadFailed& failure, std::ostream& err) {
  err << "jeep: the first scene cannot be loaded:\n";
  for (const platform::SceneFileError& e : failure.errors()) err << "  " << e.describe() << '\n';
}

// The host, or nullptr after the reason has gone to `err`.
std::unique_ptr<HeadlessHost> startHeadless(const Options& options, std::ostream& err) {
  try {
    auto host = std::make_unique<HeadlessHost>(appConfig(options), gameModule());
    if (options.autopilot)
      if (auto error = host->setAutopilot(true)) err << "jeep: --autopilot: " << *error << '\n';
    return host;
  } catch (const platform::SceneLoadFailed& failure) {
    printLoadErrors(failure, err);
  } catch (const std::exception& e) {
    err << "jeep: cannot start: " << e.what() << '\n';
  }
  return nullptr;
}

}  // namespace

platform::AppConfig appConfig(const Options& options) {
  platform::AppConfig config;
  config.dataDir = options.dataDir;
  config.assetsDir = options.assetsDir;
  config.firstScene = options.firstScene;
  config.physics = options.physics;
  config.seed = options.seed;
  config.echoLog = !options.quiet;
  return config;
}

int runConsoleMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  auto host = startHeadless(options, err);
  if (!host) return kStartFailed;
  return runConsole(*host, in, out);
}

int runScriptMode(const Options& options, std::ostream& out, std::ostream& err) {
  std::ifstream script(options.scriptFile);
  if (!script) {
    err << "jeep: cannot read the script " << options.scriptFile << '\n';
    return kStartFailed;
  }
  return runConsoleMode(options, script, out, err);
}

int explainMissingWindow(std::ostream& err, std::string_view reason) {
  err << "jeep: " << reason
      << ".\n"
         "The game runs headless through the automation console instead, for example:\n"
         "  echo '{\"cmd\": \"state\"}' | jeep --console\n"
         "  printf '%s\\n' '{\"cmd\": \"frame\", \"count\": 60}' '{\"cmd\": \"log\"}' | jeep "
         "--console --data-dir /tmp/jeep-data\n"
         "Run 'jeep --help' to see every option.\n";
  return 0;
}

}  // namespace app
