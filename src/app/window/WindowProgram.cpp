/*
 * Runs the game in a window, either for a player in real time or for a console script line by
 * line. Both modes open a window, build the host through the same start-up helper, loop until
 * something asks to stop, take the final screenshot and hand the application to the common ending.
 * They differ in who supplies the input, in whether saved window settings apply, and in what
 * happens when no window can be opened.
 */
#include "app/window/WindowProgram.h"

#include "app/GameTypes.h"
#include "app/Program.h"
#include "app/console/ConsoleSession.h"
#include "app/console/LineLimits.h"
#include "app/window/WindowHost.h"
#include "platform/shell/window/WindowSettings.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>

namespace app {

using namespace platform;
using namespace platform::shell;

namespace {

constexpr int kStartFailed = 1;
constexpr double kLongestFrame = 0.25;  // after a stall the game steps on, not jumps

// Returns null after writing the reason to err, so callers need only turn null into an exit
// status. The window is owned by the host from here on and goes away with it on failure.
std::unique_ptr<WindowHost> startHost(std::unique_ptr<Window> window, const app::Options& options,
                                      bool interactive, std::ostream& err) {
  try {
    platform::AppConfig config = app::appConfig(options);
    // A player's links open in the desktop's browser; a script's are only recorded.
    config.launchLinks = interactive;
    config.keepForConsole = !interactive;
    auto host = std::make_unique<WindowHost>(std::move(window), std::move(config),
                                             app::gameModule(), interactive);
    // A player's second window plays on without saving and says so; a script refuses.
    if (auto refusal = interactive ? std::nullopt : app::consoleRefusal(host->app())) {
      err << "jeep: " << *refusal << '\n';
      return nullptr;
    }
    // A refused autopilot is reported, but the game still starts.
    if (options.autopilot)
      if (auto error = host->setAutopilot(true)) err << "jeep: --autopilot: " << *error << '\n';
    return host;
  } catch (const SceneLoadFailed& failure) {
    err << "jeep: the first scene cannot be loaded:\n";
    for (const SceneFileError& e : failure.errors()) err << "  " << e.describe() << '\n';
  } catch (const std::exception& e) {
    err << "jeep: cannot start: " << e.what() << '\n';
  }
  return nullptr;
}

void finalScreenshot(WindowHost& host, const app::Options& options, std::ostream& err) {
  if (options.screenshotFile.empty()) return;
  if (auto error = host.screenshot(options.screenshotFile.string()))
    err << "jeep: --screenshot: " << *error << '\n';
  // Draws the current state without advancing the game, so the picture shows the moment the loop
  // ended.
  host.drawPendingScreenshots();
}

// The command line wins over the saved size, width and height separately: with 1600 given for the
// width alone, the height is still the saved one. Fullscreen is on if either source asks for it.
WindowSetup playerWindow(const app::Options& options) {
  const WindowSettings saved = WindowSettings::load(options.dataDir);
  WindowSetup setup;
  setup.size = {options.width.value_or(saved.size.x), options.height.value_or(saved.size.y)};
  setup.fullscreen = options.fullscreen || saved.fullscreen;
  return setup;
}

}  // namespace

int runWindowMode(const app::Options& options, std::ostream& err) {
  std::string why;
  auto window = Window::open(playerWindow(options), why);
  if (!window) return app::explainMissingWindow(err, why);
  auto host = startHost(std::move(window), options, true, err);
  if (!host) return kStartFailed;
  // The clock starts after loading, so the first step does not include the loading time.
  Uint64 last = SDL_GetPerformanceCounter();
  while (!host->closeRequested()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt =
        static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    // A stall of 3 seconds advances the game by 0.25; a shorter gap such as 0.016 passes
    // unchanged.
    host->frame(std::clamp(dt, 0.0, kLongestFrame));
  }
  finalScreenshot(*host, options, err);
  const Window& w = host->window();
  // The window's settings are the data directory's too: only its owner writes them.
  if (host->app().prefs().lock()->held())
    WindowSettings{w.windowedSize(), w.fullscreen()}.save(options.dataDir);
  return app::endApplication(host->app(), err);
}

int runScriptInWindow(const app::Options& options, std::ostream& out, std::ostream& err) {
  std::ifstream script(options.scriptFile);
  if (!script) {
    err << "jeep: cannot read the script " << options.scriptFile << '\n';
    return kStartFailed;
  }
  WindowSetup setup;
  // A script's pictures do not depend on how the game was last played.
  setup.size = {options.width.value_or(1280), options.height.value_or(720)};
  setup.fullscreen = options.fullscreen;
  setup.vsync = false;
  setup.offscreenAllowed = true;
  std::string why;
  auto window = Window::open(setup, why);
  if (!window) {
    err << "jeep: " << why << "; the script runs headless\n";
    return app::runScriptMode(options, out, err);
  }
  auto host = startHost(std::move(window), options, false, err);
  if (!host) return kStartFailed;
  app::ConsoleSession session(*host);
  std::string line;
  // The read comes last in the condition, so no further line is taken from the script once the
  // session has finished or the window was closed.
  while (!session.finished() && !host->closeRequested() && readBoundedLine(script, line)) {
    out << session.handle(line) << '\n';
    // Flushed line by line, so a program reading the replies through a pipe gets each one before
    // the next command runs.
    out.flush();
  }
  host->drawPendingScreenshots();
  finalScreenshot(*host, options, err);
  return app::endApplication(host->app(), err);
}

}  // namespace app
