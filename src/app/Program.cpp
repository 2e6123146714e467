/*
 * Turns the parsed options into a running headless application and the outcome into an exit
 * status. A run goes through appConfig, the host's construction and consoleRefusal, then the
 * console loop, then endApplication, which does the last save. Script mode is the same run with a
 * file in place of the input stream. Problems go to `err` with a "jeep: " prefix, so `out` carries
 * nothing but console replies.
 */
#include "app/Program.h"

#include "app/GameTypes.h"
#include "app/console/ConsoleDriver.h"
#include "app/console/HeadlessHost.h"

#include <fstream>
#include <memory>

namespace app {

namespace {

// Both failures share status 1, so a caller tells them apart by the text on `err`.
constexpr int kStartFailed = 1;
constexpr int kNotSaved = 1;

void printLoadErrors(const platform::SceneLoadFailed& failure, std::ostream& err) {
  err << "jeep: the first scene cannot be loaded:\n";
  for (const platform::SceneFileError& e : failure.errors()) err << "  " << e.describe() << '\n';
}

// The host, or nullptr after the reason has gone to `err`.
std::unique_ptr<HeadlessHost> startHeadless(const Options& options, std::ostream& err) {
  // The refusal can be asked for only after construction, since it reads the preferences of the
  // built application. Returning nullptr then destroys the host, so a refused application never
  // reaches the console.
  try {
    auto host = std::make_unique<HeadlessHost>(appConfig(options), gameModule());
    if (auto refusal = consoleRefusal(host->app())) {
      err << "jeep: " << *refusal << '\n';
      return nullptr;
    }
    // A refused autopilot is reported but does not stop the start; the host is returned all the
    // same.
    if (options.autopilot)
      if (auto error = host->setAutopilot(true)) err << "jeep: --autopilot: " << *error << '\n';
    return host;
  } catch (const platform::SceneLoadFailed& failure) {
    // Handlers are tried in order, so this one stays ahead of the std::exception handler: it
    // prints one line per scene error.
    printLoadErrors(failure, err);
  } catch (const std::exception& e) {
    err << "jeep: cannot start: " << e.what() << '\n';
  }
  return nullptr;
}

}  // namespace

// The autopilot is not part of the configuration; startHeadless sets it on the host.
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

std::optional<std::string> consoleRefusal(platform::Application& app) {
  if (!app.prefs().lockedByAnother()) return std::nullopt;
  // Nothing of this copy may be saved, not even at its end.
  app.abandon();
  return app.prefs().saveError().value_or("the data directory is in use") +
         "; the console runs only with a data directory of its own (--data-dir DIR)";
}

int endApplication(platform::Application& app, std::ostream& err) {
  if (app.end()) return 0;
  err << "jeep: progress could not be saved: "
      << app.prefs().saveError().value_or("the save failed") << '\n';
  return kNotSaved;
}

int runConsoleMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  // The host lives until this function returns, because endApplication still needs its application
  // after the loop has ended.
  auto host = startHeadless(options, err);
  if (!host) return kStartFailed;
  runConsole(*host, in, out);
  return endApplication(host->app(), err);
}

int runScriptMode(const Options& options, std::ostream& out, std::ostream& err) {
  // Opened before any application is started, so an unreadable script ends the run without
  // touching the data directory.
  std::ifstream script(options.scriptFile);
  if (!script) {
    err << "jeep: cannot read the script " << options.scriptFile << '\n';
    return kStartFailed;
  }
  return runConsoleMode(options, script, out, err);
}

int explainMissingWindow(std::ostream& err, std::string_view reason) {
  // The doubled backslash prints as \n, and the shell's printf repeats its format for each
  // argument, so each JSON command gets a line of its own.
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
