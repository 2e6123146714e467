/*
 * Joins one running application to a window: each frame takes in SDL events, advances the
 * application, passes the result to the screen, the sound and the screen saver, then draws and
 * presents. Screenshots wait in a queue until the next draw writes them. A relaunch replaces the
 * application, so whatever was remembered about the old one is renewed with it.
 */
#include "app/window/WindowHost.h"

#include "platform/core/Stopwatch.h"
#include "platform/shell/window/Screenshot.h"

#include <SDL.h>

namespace app {

using namespace platform;
using namespace platform::shell;

WindowHost::WindowHost(std::unique_ptr<Window> window, AppConfig config, GameModule game,
                       bool interactive)
    : window_(std::move(window)),
      apps_(std::move(config), std::move(game)),
      screen_(std::make_unique<GameScreen>()),
      audio_(std::make_unique<AudioOutput>()),
      interactive_(interactive),
      lastSleep_(apps_.app().device().screenSleep()) {
  // The screen stays awake while the window is open, unless the game asks otherwise.
  SDL_DisableScreenSaver();
  if (audio_->opened())
    app().log().info("sound through SDL's " + audio_->driver() + " driver");
  else
    app().log().info("no sound device: the game runs silent");
}

WindowHost::~WindowHost() = default;

// Events and analog input go in before the application runs, so this frame already answers them;
// sound and picture come after it and show its result.
void WindowHost::runFrame(double dt) {
  pumpEvents();
  const glm::vec2 size(window_->size());
  if (interactive_) input_.applyAnalog(app(), *screen_, size);
  Stopwatch logic;
  app().frame(dt);
  lastLogicSeconds_ = logic.lap();
  screen_->update(app(), static_cast<float>(dt));
  audio_->submit(app().scene());
  followScreenSleep();
  drawAndPresent();
}

std::optional<std::string> WindowHost::relaunch(bool save) {
  std::optional<std::string> saveProblem = apps_.relaunch(save);
  screen_->forgetApplication();
  audio_->newApplication();
  lastSleep_ = app().device().screenSleep();
  return saveProblem;
}

std::optional<std::string> WindowHost::screenshot(const std::string& file) {
  // A path that cannot be written is reported to the caller now; a failure while saving later
  // reaches just the log.
  if (auto problem = unwritablePng(file)) return problem;
  pendingShots_.emplace_back(file);
  return std::nullopt;
}

std::optional<std::string> WindowHost::screenCovered() const {
  if (screen_->advertShowing()) return "a full-screen advert covers the screen";
  return std::nullopt;
}

void WindowHost::drawPendingScreenshots() {
  if (!pendingShots_.empty()) drawAndPresent();
}

// Without a player, the game's own quit request is ignored and closing the window is what counts.
bool WindowHost::closeRequested() {
  if (windowClosed_ || input_.closeRequested()) return true;
  return interactive_ && app().device().quitRequested();
}

void WindowHost::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (interactive_) {
      input_.handle(event, app(), *screen_, *window_);
    } else if (event.type == SDL_QUIT) {
      windowClosed_ = true;
    }
  }
}

void WindowHost::drawAndPresent() {
  const glm::ivec2 pixels = window_->drawableSize();
  screen_->draw(app(), glm::vec2(window_->size()), pixels);
  // Read before present(), since a buffer swap may leave the back buffer's contents undefined.
  for (const auto& file : pendingShots_)
    if (auto error = saveFramebuffer(file, pixels)) app().log().error("screenshot: " + *error);
  pendingShots_.clear();
  window_->present();
}

void WindowHost::followScreenSleep() {
  const ScreenSleep now = app().device().screenSleep();
  if (now == lastSleep_) return;
  lastSleep_ = now;
  if (now == ScreenSleep::Never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace app
