// Frames per second of the window during a race with three cars, on whatever OpenGL the
// machine has (llvmpipe without a GPU). Offscreen unless SDL_VIDEODRIVER says otherwise.
//   render_bench [--frames N] [--width W] [--height H]
// Measured twice: as the game's own loop runs (frames queued back to back, the rasteriser
// finishing one while the next is prepared), and with each frame drawn to its end before the
// next starts. For each: the median frames per second, the 99th percentile frame time, and the
// rate over the whole run (which shows work left queued that a median would hide).
// Then the cost of what the cars leave on the ground: the player's car drifts in circles on
// the grass (dust, smoke and skid marks at their fullest) in short turns with the effects
// shown and hidden, each frame finished, and the medians of the two are compared.

#include "app/GameTypes.h"
#include "app/console/ConsoleSession.h"
#include "app/window/WindowHost.h"
#include "platform/vehicle/Autopilot.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Settings {
  int frames = 600;
  glm::ivec2 size{1280, 720};
};

Settings readArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "--frames") s.frames = std::max(value, 10);
    if (name == "--width") s.size.x = std::max(value, 64);
    if (name == "--height") s.size.y = std::max(value, 64);
  }
  return s;
}

// Through the menus into level 3, the first race against the two opponents, as a player would
// go, with the autopilot driving (a held throttle soon ends the run on a rock). Seconds of game
// time between the steps.
struct Step {
  const char* line;
  double seconds;
};
const std::vector<Step> kIntoTheRace = {
    {R"({"cmd":"frame"})", 6.0},
    {R"({"cmd":"call","path":"GUIManager","op":"OnPlay"})", 0.0},
    {R"({"cmd":"call","path":"GUIManager","op":"levelpannels"})", 6.0},
    {R"({"cmd":"call","path":"GUIManager","op":"level3"})", 10.0},
};

// The way into the race is not drawn, so that a driver's counters dumped for the whole run
// (GALLIUM_HUD_DUMP_DIR) hold the race's frames only.
void enterTheRace(app::WindowHost& host) {
  app::ConsoleSession session(host);
  for (const Step& step : kIntoTheRace) {
    session.handle(step.line);
    for (int i = 0; i < static_cast<int>(step.seconds * 10.0); ++i) {
      platform::Autopilot::engage(host.app().scene(), true);
      host.app().frame(0.1);
    }
  }
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

// Milliseconds from the end of one frame to the end of the next.
std::vector<double> measure(app::WindowHost& host, int frames, bool waitEachFrame) {
  std::vector<double> ms;
  host.window().finish();
  auto last = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    host.frame(1.0 / 60.0);
    if (waitEachFrame || i + 1 == frames) host.window().finish();  // the last frame counts whole
    const auto now = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  return ms;
}

// Drifting round and round beside the start, the effects shown and hidden by turns of
// `turn` frames so that both see the same stretch of the run.
void weighEffects(app::WindowHost& host, int frames) {
  platform::Input& input = host.app().input();
  input.setHeld(platform::Key::Up, true);
  for (int i = 0; i < 180; ++i) host.runFrame(1.0 / 60.0);  // up to speed first
  platform::shell::SceneRenderer& renderer = host.screen().sceneRenderer();
  constexpr int kTurn = 20;
  std::vector<double> shown, hidden;
  size_t mostParticles = 0, mostStrips = 0;
  host.window().finish();
  for (int i = 0; i < frames; ++i) {
    // Swung round with the handbrake, then caught again with the throttle, over and over.
    const bool swing = i % 90 < 50;
    input.setHeld(platform::Key::Left, swing);
    input.setHeld(platform::Key::Space, swing);
    const bool show = (i / kTurn) % 2 == 0;
    renderer.showEffects(show);
    const auto start = std::chrono::steady_clock::now();
    host.runFrame(1.0 / 60.0);
    host.window().finish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    (show ? shown : hidden).push_back(ms);
    mostParticles = std::max(mostParticles, renderer.effects().particles().size());
    mostStrips = std::max(mostStrips, renderer.effects().skidMarks().size());
  }
  renderer.showEffects(true);
  input.releaseAll();
  const double with = percentile(shown, 0.5), without = percentile(hidden, 0.5);
  std::printf(
      "effects while drifting: median %.2f ms a frame shown, %.2f ms hidden: %+.1f%% "
      "(up to %zu particles, %zu skid strips)\n",
      with, without, 100.0 * (with - without) / without, mostParticles, mostStrips);
}

void report(const char* how, const Settings& s, const std::vector<double>& ms) {
  const double median = percentile(ms, 0.5);
  double total = 0.0;
  for (double m : ms) total += m;
  std::printf(
      "%s: %d frames at %dx%d: median %.1f fps (%.2f ms), 99th percentile %.2f ms, %.1f fps "
      "overall\n",
      how, s.frames, s.size.x, s.size.y, 1000.0 / median, median, percentile(ms, 0.99),
      1000.0 * static_cast<double>(ms.size()) / total);
}

}  // namespace

int main(int argc, char** argv) {
  const Settings settings = readArguments(argc, argv);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto data =
      std::filesystem::temp_directory_path() / ("jeep-render-bench-" + std::to_string(getpid()));
  std::string why;
  platform::shell::WindowSetup setup;
  setup.size = settings.size;
  setup.vsync = false;
  setup.offscreenAllowed = true;
  auto window = platform::shell::Window::open(setup, why);
  if (!window) {
    std::fprintf(stderr, "render_bench: %s\n", why.c_str());
    return 1;
  }
  platform::AppConfig config;
  config.dataDir = data;
  config.assetsDir = JEEP_SOURCE_ASSETS;
  config.echoLog = false;
  {
    app::WindowHost host(std::move(window), config, app::gameModule(), false);
    enterTheRace(host);
    (void)host.setAutopilot(true);
    report("game loop", settings, measure(host, settings.frames, false));
    report("each frame finished", settings, measure(host, settings.frames, true));
    // Again from the start of the race, driven by hand this time.
    (void)host.setAutopilot(false);
    app::ConsoleSession(host).handle(R"({"cmd":"relaunch"})");
    enterTheRace(host);
    platform::Autopilot::engage(host.app().scene(), false);
    weighEffects(host, settings.frames);
  }
  std::filesystem::remove_all(data);
  return 0;
}
