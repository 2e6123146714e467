#pragma once
// The console's host inside the window: it owns the running application (as the headless host
// does, relaunches included) and draws every frame it runs. Interactive, it also feeds the
// player's input in and plays the sound; for a script the player's input is left out, so that
// the script alone drives the game.

#include "app/console/AppHost.h"
#include "app/console/HeadlessHost.h"
#include "platform/shell/audio/AudioOutput.h"
#include "platform/shell/input/InputRouter.h"
#include "platform/shell/screen/GameScreen.h"
#include "platform/shell/window/Window.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace app {

using platform::shell::AudioOutput;
using platform::shell::GameScreen;
using platform::shell::InputRouter;
using platform::shell::Window;

class WindowHost : public AppHost {
 public:
  // Loads the first scene; throws platform::SceneLoadFailed when it cannot.
  WindowHost(std::unique_ptr<Window> window, platform::AppConfig config, platform::GameModule game,
             bool interactive);
  ~WindowHost() override;

  platform::Application& app() override { return apps_.app(); }
  void runFrame(double dt) override;
  [[nodiscard]] std::optional<std::string> relaunch(bool save) override;
  std::optional<std::string> screenshot(const std::string& file) override;
  glm::vec2 tapScreen() const override { return glm::vec2(window_->size()); }
  std::optional<std::string> screenCovered() const override;

  // Draws what the application shows now, without running a frame: saves screenshots still
  // waiting for a frame when the script ends.
  void drawPendingScreenshots();
  // The window was closed, or (for a player) the game itself quit.
  bool closeRequested();
  Window& window() { return *window_; }
  // Wall-clock seconds of the last frame's run of the application (physics included).
  double lastLogicSeconds() const { return lastLogicSeconds_; }
  GameScreen& screen() { return *screen_; }
  // The back key from outside the window's own events (a browser's back button).
  void pressBack() { input_.back(app(), *screen_); }

 private:
  void pumpEvents();
  void drawAndPresent();
  void followScreenSleep();

  std::unique_ptr<Window> window_;
  HeadlessHost apps_;
  std::unique_ptr<GameScreen> screen_;
  std::unique_ptr<AudioOutput> audio_;
  InputRouter input_;
  std::vector<std::filesystem::path> pendingShots_;
  bool interactive_;
  bool windowClosed_ = false;
  platform::ScreenSleep lastSleep_;
  double lastLogicSeconds_ = 0.0;
};

}  // namespace app
