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

void HeadlessHost::relaunch(bool save) {
  // Refuse before anything ends, so that a failed relaunch leaves the game as it was.
  if (!app().scenes().byIndex(0))
    throw std::runtime_error("there is no loading scene (build index 0) to relaunch into");
  if (!save) app_->abandon();
  app_.reset();
  platform::AppConfig fresh = config_;
  fresh.firstScene = kLoadingScene;
  try {
    app_ = std::make_unique<platform::Application>(fresh, game_);
  } catch (const platform::SceneLoadFailed&) {
    // A broken loading scene: come back where the program started, then report it.
    app_ = std::make_unique<platform::Application>(config_, game_);
    throw;
  }
}

}  // namespace app
