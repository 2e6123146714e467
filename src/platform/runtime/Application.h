#pragma once
// The application object: one running game. It owns the registry of types, the open scene, the
// clock, input (keys and taps on buttons), delayed calls and sequences, the services and every
// class-wide value, so two applications in one process are independent.

#include "platform/core/Events.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/reflect/Registry.h"
#include "platform/runtime/ClassWide.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scheduler.h"
#include "platform/scene/ObjectTable.h"
#include "platform/scene/Scene.h"
#include "platform/scenefile/SceneCatalog.h"
#include "platform/services/Adverts.h"
#include "platform/services/Device.h"
#include "platform/ui/UiTaps.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct AppConfig {
  std::filesystem::path dataDir;    // where the preferences file lives
  std::filesystem::path assetsDir;  // holds scenes/
  std::string firstScene = "0";     // a scene name or build index
  bool physics = true;
  uint64_t seed = 0;
  bool echoLog = true;                  // log lines also go to standard error
  bool launchLinks = false;             // hand links to the desktop (the window does)
  std::string linkOpener = "xdg-open";  // the desktop's program that opens an address
  // Events and log lines kept for a console to read; a player's window has no console.
  bool keepForConsole = true;
  // The data directory's lock when it is held already (a relaunch hands it on).
  std::shared_ptr<DataDirLock> dataDirLock{};
  // Where saves become durable only after a flush (a web page's IndexedDB); none on a desktop.
  std::shared_ptr<StorageFlush> storageFlush{};
};

class VehicleController;
// A game rule that takes over a car's controls (a finish drift, say). Every controller that
// accepts control applies them after its own input, gearbox, clutch, drift and turbo steps and
// before its sound and damage steps.
using ControlOverride = void (*)(VehicleController&);

// What the game adds to the platform: its component types, control overrides and the ranges of
// the keys it keeps in the preferences store.
struct GameModule {
  std::function<void(Registry&)> registerTypes;
  std::vector<ControlOverride> controlOverrides;
  PrefsSchema prefsSchema{};
};

class Application {
 public:
  // Loads the first scene; throws SceneLoadFailed when it cannot.
  Application(AppConfig config, const GameModule& game);
  // Ends the application the way the platform does, unless end() did already.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // One frame, in the fixed order:
  //  1 time, 2 input (keys, then taps on buttons), 3 start, 4 physics, 5 per-frame, 6 delayed
  //  calls, 7 timed sequences, 8 after-frame, 9 end of frame (removals, a requested scene load,
  //  saving the store).
  void frame(double realDelta);
  // Wall-clock seconds the physics took in the last frame (step 4), for the benchmarks.
  double lastPhysicsSeconds() const { return lastPhysicsSeconds_; }

  Registry& registry() { return registry_; }
  const Registry& registry() const { return registry_; }
  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Input& input() { return input_; }
  UiTaps& taps() { return taps_; }
  Scheduler& scheduler() { return scheduler_; }
  ObjectTable& objectTable() { return objects_; }
  PrefsStore& prefs() { return *prefs_; }
  Log& log() { return log_; }
  Events& events() { return events_; }
  Adverts& adverts() { return adverts_; }
  Device& device() { return device_; }
  const AppConfig& config() const { return config_; }
  SceneCatalog& scenes() { return *catalog_; }
  const std::vector<ControlOverride>& controlOverrides() const { return controlOverrides_; }

  float timeScale() const { return clock_.timeScale; }
  void setTimeScale(float scale);

  // Scene loads asked for by the game take effect at the end of the frame.
  void requestLoad(std::string nameOrIndex);
  void requestLoad(int buildIndex) { requestLoad(std::to_string(buildIndex)); }
  // Replaces the open scene now. On failure the open scene stays and `error` says why.
  bool loadNow(std::string_view nameOrIndex, std::string& error);

  // A load the game asked for that failed: the open scene stays, the same load is not asked
  // again (its files would fail the same way) and the window shows why. A load that works
  // clears it.
  struct LoadFailure {
    std::string target;
    std::vector<SceneFileError> errors;
  };
  const std::optional<LoadFailure>& loadFailure() const { return loadFailure_; }

  // Class-wide values of a game class (instance slots, static fields), created on first use.
  ClassWideValues& classWideValues() { return classWide_; }
  template <class T>
  T& classWide() {
    return classWide_.get<T>();
  }

  // Starts again as a new application of the same game would, without saving and without
  // building the registry again: the open scene, pending calls, taps, keys, the clock, the log,
  // the events and every class-wide value go; the store (and, unless `rereadScenes` is false,
  // the scene files) are read again from disk and the first scene opens. Throws SceneLoadFailed
  // as the constructor does, and then no scene is open until a restart succeeds. The fuzz
  // targets start thousands of times a second this way.
  void restart(bool rereadScenes = true);

  // Ends without the platform's saving, as a crash would.
  void abandon() { abandoned_ = true; }
  // Ends the application the way the platform does: the scene goes, then the preferences store
  // is saved (unless abandoned). False when that save failed. Nothing may run after it.
  bool end();

 private:
  // Opens the store and, unless it is open, the scene catalog, then the first scene.
  void open();
  void endFrame();
  std::unique_ptr<Scene> build(std::string_view nameOrIndex, std::vector<SceneFileError>& errors);
  void install(std::unique_ptr<Scene> scene);

  AppConfig config_;
  Log log_;
  Events events_;
  Registry registry_;
  Clock clock_;
  Input input_;
  UiTaps taps_;
  ObjectTable objects_;
  Scheduler scheduler_{clock_};
  std::unique_ptr<PrefsStore> prefs_;
  Adverts adverts_{events_};
  Device device_;
  std::unique_ptr<SceneCatalog> catalog_;
  ClassWideValues classWide_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingLoad_;
  std::optional<LoadFailure> loadFailure_;
  std::vector<ControlOverride> controlOverrides_;
  PrefsSchema prefsSchema_;
  bool abandoned_ = false;
  bool ended_ = false;
  double lastPhysicsSeconds_ = 0.0;
};

void registerPlatformTypes(Registry& registry);

}  // namespace platform
