#pragma once
// The console's host without a window: it owns the application and nothing draws.

#include "app/console/AppHost.h"

#include <memory>

namespace app {

class HeadlessHost : public AppHost {
 public:
  // Loads the first scene; throws platform::SceneLoadFailed when it cannot.
  HeadlessHost(platform::AppConfig config, platform::GameModule game);
  ~HeadlessHost() override;

  platform::Application& app() override;
  void runFrame(double dt) override;
  [[nodiscard]] std::optional<std::string> relaunch(bool save) override;

 private:
  platform::AppConfig config_;
  platform::GameModule game_;
  std::unique_ptr<platform::Application> app_;
};

}  // namespace app
