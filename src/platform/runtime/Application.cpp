/*
 * Runs one game: it opens the store and scene catalog, builds the first scene, then steps the
 * scene, input, physics and scheduler in a fixed order. Start, requested loads and immediate loads
 * share one path: build() makes a scene without touching the open one, and install() swaps it in.
 * That split is why a failed load leaves the open scene running. Pending calls and taps are
 * cleared before a scene goes, since they belong to it.
 */
#include "platform/runtime/Application.h"

#include "platform/core/Stopwatch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenefile/SceneLoader.h"

#include <cmath>

namespace platform {

Application::Application(AppConfig config, const GameModule& game)
    : config_(std::move(config)),
      log_(config_.echoLog),
      device_(events_, log_, config_.launchLinks, config_.linkOpener),
      controlOverrides_(game.controlOverrides),
      prefsSchema_(game.prefsSchema) {
  events_.setRecording(config_.keepForConsole);
  log_.setKeeping(config_.keepForConsole);
  // Types are registered before open(), because building the first scene looks them up.
  registerPlatformTypes(registry_);
  if (game.registerTypes) game.registerTypes(registry_);
  open();
}

void Application::restart(bool rereadScenes) {
  scheduler_.clear();
  taps_.clear();
  scene_.reset();
  pendingLoad_.reset();
  loadFailure_.reset();
  classWide_ = ClassWideValues();
  clock_ = Clock();
  input_ = Input();
  events_.drain();
  log_.drain();
  prefs_.reset();  // gives the data directory's lock back before the next store takes it
  if (rereadScenes) catalog_.reset();
  open();
}

void Application::open() {
  prefs_ = std::make_unique<PrefsStore>(
      config_.dataDir, log_,
      PrefsSetup{prefsSchema_, config_.dataDirLock, nullptr, config_.storageFlush.get()});

  std::vector<SceneFileError> errors;
  if (!catalog_) {
    catalog_ = std::make_unique<SceneCatalog>(config_.assetsDir / "scenes", errors);
    // Unreadable scene files are logged and do not stop the start by themselves. The list is then
    // emptied, so a thrown SceneLoadFailed carries only what build() reports.
    for (const auto& e : errors) log_.error(e.describe());
    errors.clear();
  }
  auto first = build(config_.firstScene, errors);
  if (!first) throw SceneLoadFailed(std::move(errors));
  install(std::move(first));
}

Application::~Application() {
  end();
}

bool Application::end() {
  if (ended_) return true;
  // Set before the work, so the destructor's call after an explicit end() neither tears down nor
  // saves again.
  ended_ = true;
  // Scene objects go before the services their components may still reach.
  scheduler_.clear();
  scene_.reset();
  return abandoned_ || prefs_->save();
}

ClassWideValues& classWide(Application& app) {
  return app.classWideValues();
}

void Application::setTimeScale(float scale) {
  // Negative, infinite and NaN scales become 0, which freezes game time: 0.5 stays 0.5, -1 gives
  // 0.
  clock_.timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void Application::frame(double realDelta) {
  if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
  clock_.beginFrame(realDelta);  // 1: frame time from the time scale as it stands now
  input_.beginFrame();           // 2: the keys that went down since the last frame,
  taps_.deliver(*scene_);        //    then the taps asked for since then
  scene_->runStart();            // 3
  lastPhysicsSeconds_ = 0.0;
  if (PhysicsWorld* physics = scene_->physics()) {  // 4
    Stopwatch watch;
    physics->advance(clock_.frameTime);
    lastPhysicsSeconds_ = watch.lap();
  }
  scene_->runFrame();            // 5
  scheduler_.runDueCalls();      // 6: only what was scheduled before this frame began
  scheduler_.runDueSequences();  // 7
  scene_->runAfterFrame();       // 8: after every per-frame update (cameras, pointers)
  endFrame();                    // 9
}

void Application::endFrame() {
  scene_->destroyRemoved();
  device_.reapOpeners();
  if (pendingLoad_) {
    // The request is taken out before the load, so one made while the new scene goes live stays
    // pending for the next frame's end.
    std::string target = std::move(*pendingLoad_);
    pendingLoad_.reset();
    std::vector<SceneFileError> errors;
    if (auto scene = build(target, errors)) {
      install(std::move(scene));
    } else {
      log_.error("scene load failed: " + describeAll(errors));
      loadFailure_ = LoadFailure{std::move(target), std::move(errors)};
    }
  }
  prefs_->autosave(clock_.realTime);
}

void Application::requestLoad(std::string nameOrIndex) {
  // The comparison is by text, so after "2" fails, asking for the same scene by its name is still
  // tried. Otherwise the last request in a frame wins.
  if (loadFailure_ && loadFailure_->target == nameOrIndex) return;
  pendingLoad_ = std::move(nameOrIndex);
}

std::unique_ptr<Scene> Application::build(std::string_view nameOrIndex,
                                          std::vector<SceneFileError>& errors) {
  const SceneCatalog::Entry* entry = catalog_->find(nameOrIndex);
  if (!entry) {
    // The scene may be one of the files that could not be read: those come first.
    for (const SceneFileError& e : catalog_->unreadable()) errors.push_back(e);
    errors.push_back(
        {catalog_->directory().string(), "", "no scene \"" + std::string(nameOrIndex) + "\""});
    return nullptr;
  }
  SceneFileError docError;
  const nlohmann::json* doc = catalog_->document(*entry, docError);
  if (!doc) {
    errors.push_back(docError);
    return nullptr;
  }
  auto scene = buildScene(*this, entry->file.string(), *doc, errors);
  // Physics is attached here, before install() makes the scene live.
  if (scene && config_.physics) scene->setPhysics(std::make_unique<PhysicsWorld>(*scene));
  return scene;
}

void Application::install(std::unique_ptr<Scene> scene) {
  // Whatever the old scene had pending goes with it.
  scheduler_.clear();
  taps_.clear();
  // Emptied first, because a plain move assignment would already point at the new scene while the
  // old one is being destroyed.
  scene_.reset();
  scene_ = std::move(scene);
  loadFailure_.reset();
  events_.record(
      {{"kind", "scene"}, {"name", scene_->name()}, {"buildIndex", scene_->buildIndex()}});
  // Last, so that code run as the scene goes live finds it as the application's open scene.
  scene_->goLive();
}

bool Application::loadNow(std::string_view nameOrIndex, std::string& error) {
  std::vector<SceneFileError> errors;
  auto scene = build(nameOrIndex, errors);
  if (!scene) {
    error = describeAll(errors);
    return false;
  }
  // Dropped only on success: an older request would otherwise replace this scene at the end of the
  // frame, while a failed load leaves that request standing.
  pendingLoad_.reset();
  install(std::move(scene));
  return true;
}

}  // namespace platform
