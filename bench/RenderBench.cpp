// Frames per second of the window during a race with three cars, on whatever OpenGL the
// machine has (llvmpipe without a GPU). Offscreen unless SDL_VIDEODRIVER says otherwise.
//   render_bench [--frames N] [--width W] [--height H] [--worst N] [--level-start] [--passes]
// Measured twice over the same frames of the race: as the game's own loop runs (its window
// waits after each present until the frame is drawn), and with each frame also finished by
// glFinish before the next starts, which must come to the same. For each: the median frames per
// second, the 99th percentile frame time, and the rate over the whole run (which shows work left
// queued that a median would hide); then the median of each part of a frame and the `--worst`
// slowest frames with what happened in them. Then the cost of what the cars leave on the ground:
// the player's car drifts in circles on the grass (dust, smoke and skid marks at their fullest) in
// short turns with the effects shown and hidden, each frame finished, and the medians of the two
// are compared. `--passes` adds how many times the fragment shader runs a pixel in each part of
// the frame (the ground, the sky, the UI...), where the driver counts them (llvmpipe does).

#include "FrameLog.h"
#include "app/GameTypes.h"
#include "app/console/ConsoleSession.h"
#include "app/window/WindowHost.h"
#include "platform/vehicle/Autopilot.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Settings {
  int frames = 600;
  int worst = 0;
  bool levelStart = false;
  bool passes = false;
  glm::ivec2 size{1280, 720};
};

Settings readArguments(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--level-start") {
      s.levelStart = true;
      continue;
    }
    if (name == "--passes") {
      s.passes = true;
      continue;
    }
    if (i + 1 == argc) break;
    const int value = std::atoi(argv[++i]);
    if (name == "--frames") s.frames = std::max(value, 10);
    if (name == "--width") s.size.x = std::max(value, 64);
    if (name == "--height") s.size.y = std::max(value, 64);
    if (name == "--worst") s.worst = std::max(value, 0);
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
// (GALLIUM_HUD_DUMP_DIR) hold the race's frames only, but for its last frame: what a player's
// loading screen has built and uploaded by then (the level's meshes, terrain and road mask) is
// not counted against the race. `steps` of it are taken.
void enterTheRace(app::WindowHost& host, size_t steps = kIntoTheRace.size()) {
  app::ConsoleSession session(host);
  for (const Step& step : std::span(kIntoTheRace).first(steps)) {
    session.handle(step.line);
    for (int i = 0; i < static_cast<int>(step.seconds * 10.0); ++i) {
      platform::Autopilot::engage(host.app().scene(), true);
      host.app().frame(0.1);
    }
    // A player sees the interstitial over the level panel, and it closes after three seconds
    // there; undrawn, it would be left over for the race's first frames.
    (void)host.app().adverts().takeFullScreen();
  }
  if (steps < kIntoTheRace.size()) return;
  platform::Autopilot::engage(host.app().scene(), true);
  host.runFrame(1.0 / 60.0);
}

// From a new start of the game, so that the race begins as the first one did.
void raceAgain(app::WindowHost& host) {
  app::ConsoleSession(host).handle(R"({"cmd":"relaunch"})");
  enterTheRace(host);
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

// Each frame, timed from the end of the one before to its own end.
bench::FrameLog measure(app::WindowHost& host, int frames, bool waitEachFrame) {
  bench::FrameLog log;
  host.window().finish();
  auto last = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    log.begin(host);
    host.frame(1.0 / 60.0);
    const auto drawn = std::chrono::steady_clock::now();
    if (waitEachFrame || i + 1 == frames) host.window().finish();  // the last frame counts whole
    const auto now = std::chrono::steady_clock::now();
    log.record(host, std::chrono::duration<double, std::milli>(now - last).count(),
               std::chrono::duration<double, std::milli>(now - drawn).count());
    last = now;
  }
  return log;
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

// The race from its start again, each frame finished and its fragment shader's runs counted
// part by part, with the samples that passed the depth test beside them: the median of each
// part, per pixel of the picture, largest first.
void countPasses(app::WindowHost& host, const Settings& s) {
  using platform::shell::kPassCount;
  platform::shell::PassCounter& counter = host.screen().passes();
  if (!counter.switchOn(true)) {
    std::printf("fragment shader runs by part: this driver does not count them\n");
    return;
  }
  raceAgain(host);
  (void)host.setAutopilot(true);
  std::array<std::vector<double>, kPassCount> runs, passed;
  std::vector<double> allRuns, allPassed;
  const double pixels = static_cast<double>(s.size.x) * static_cast<double>(s.size.y);
  for (int i = 0; i < s.frames; ++i) {
    host.frame(1.0 / 60.0);
    const platform::shell::PassCounts counts = counter.collect();
    double runsSum = 0.0, passedSum = 0.0;
    for (size_t p = 0; p < kPassCount; ++p) {
      runs[p].push_back(static_cast<double>(counts[p].runs) / pixels);
      passed[p].push_back(static_cast<double>(counts[p].passed) / pixels);
      runsSum += runs[p].back();
      passedSum += passed[p].back();
    }
    allRuns.push_back(runsSum);
    allPassed.push_back(passedSum);
  }
  counter.switchOn(false);
  struct Part {
    double runs, passed;
    const char* name;
  };
  std::vector<Part> parts;
  for (size_t p = 0; p < kPassCount; ++p)
    parts.push_back({percentile(runs[p], 0.5), percentile(passed[p], 0.5),
                     platform::shell::passName(static_cast<platform::shell::Pass>(p))});
  std::sort(parts.begin(), parts.end(),
            [](const Part& a, const Part& b) { return a.runs > b.runs; });
  std::printf("fragment shader runs per pixel by part (samples passed), medians of %d frames:\n",
              s.frames);
  for (const Part& part : parts)
    std::printf("  %-12s %.2f (%.2f)\n", part.name, part.runs, part.passed);
  std::printf("  %-12s %.2f (%.2f)\n", "all parts", percentile(allRuns, 0.5),
              percentile(allPassed, 0.5));
}

// What a player sees of a level's start, drawn: from the level's button through the loading
// screen into the race, until the opponents have come in. Its worst frames show what the game
// does for the first time there.
void measureLevelStart(app::WindowHost& host, const Settings& s);

void report(const char* how, const Settings& s, const bench::FrameLog& log) {
  const std::vector<double> ms = log.milliseconds();
  const double median = percentile(ms, 0.5);
  double total = 0.0;
  for (double m : ms) total += m;
  std::printf(
      "%s: %d frames at %dx%d: median %.1f fps (%.2f ms), 99th percentile %.2f ms, %.1f fps "
      "overall\n",
      how, s.frames, s.size.x, s.size.y, 1000.0 / median, median, percentile(ms, 0.99),
      1000.0 * static_cast<double>(ms.size()) / total);
  log.print(stdout, s.worst);
}

void measureLevelStart(app::WindowHost& host, const Settings& s) {
  app::ConsoleSession session(host);
  session.handle(R"({"cmd":"relaunch"})");
  // As for a player who raced another level last: the race's start saves the level chosen.
  session.handle(R"({"cmd":"prefs_set","key":"Selectedlevels","value":1})");
  enterTheRace(host, kIntoTheRace.size() - 1);
  session.handle(kIntoTheRace.back().line);
  // Five seconds of loading screen, then the race; the opponents come in three seconds later.
  Settings part = s;
  part.frames = 5 * 60;
  report("level start, loading screen", part, measure(host, part.frames, false));
  report("level start, the race's first seconds", part, measure(host, part.frames, false));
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
  config.keepForConsole = false;  // as in a player's window
  {
    app::WindowHost host(std::move(window), config, app::gameModule(), false);
    enterTheRace(host);
    (void)host.setAutopilot(true);
    report("game loop", settings, measure(host, settings.frames, false));
    // The same frames of the race again: its start is busier than what follows.
    raceAgain(host);
    (void)host.setAutopilot(true);
    report("each frame finished", settings, measure(host, settings.frames, true));
    // Again from the start of the race, driven by hand this time.
    (void)host.setAutopilot(false);
    raceAgain(host);
    platform::Autopilot::engage(host.app().scene(), false);
    weighEffects(host, settings.frames);
    if (settings.passes) countPasses(host, settings);
    if (settings.levelStart) measureLevelStart(host, settings);
  }
  std::filesystem::remove_all(data);
  return 0;
}
