#include "app/console/HeadlessHost.h"

#include <stdexcept>

namespace app {

namespace {
constexpr const char* kLoadingScene = "0";
}

HeadlessHost::HeadlessHost(platform::AppConfig config, platform::GameModule game)
    : config_(std::move(config)),
      game_(std::move(game)),
      app_(std::make_unique<platform::Application>(config_, game_)) {}

HeadlessHost::~HeadlessHost() = default;

platform::Application& HeadlessHost::app() {
  // Only reachable after a relaunch whose scenes vanished from disk in between.
  if (!app_) throw std::runtime_error("the application could not be started again");
  return *app_;
}

void HeadlessHost::runFrame(double dt) {
  app().frame(dt);
}

std::optional<std::string> HeadlessHost::relaunch(bool save) {
  // Refuse before anything ends, so that a failed relaunch leaves the game as it was.
  if (!app().scenes().byIndex(0))
    throw std::runtime_error("there is no loading scene (build index 0) to relaunch into");
  if (!save) app_->abandon();
  std::optional<std::string> saveProblem;
  if (!app_->end()) saveProblem = app_->prefs().saveError().value_or("the save failed");
  // The next application goes on with the lock, so that no other copy can slip in between. One
  // that never had it tries again: it loads afresh from the disk.
  std::shared_ptr<platform::DataDirLock> lock = app_->prefs().lock();
  if (!lock->held()) lock.reset();
  app_.reset();
  platform::AppConfig fresh = config_;
  fresh.dataDirLock = lock;
  fresh.firstScene = kLoadingScene;
  try {
    app_ = std::make_unique<platform::Application>(fresh, game_);
  } catch (const platform::SceneLoadFailed&) {
    // A broken loading scene: come back where the program started, then report it.
    fresh.firstScene = config_.firstScene;
    app_ = std::make_unique<platform::Application>(fresh, game_);
    throw;
  }
  return saveProblem;
}

}  // namespace app
