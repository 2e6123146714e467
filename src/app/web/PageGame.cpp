#include "app/web/PageGame.h"

#include "app/web/PageControls.h"
#include "platform/shell/window/CanvasPixels.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

namespace app {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kLongestFrame = 0.25;  // after a stall (a hidden tab) the game steps on

// jeepPage is page/page.js, the page around the canvas.
// clang-format off
EM_JS(bool, isTouchDevice, (),
      { return navigator.maxTouchPoints > 0 || "ontouchstart" in window; });
EM_JS(void, keepScreenAwake, (bool on), { jeepPage.keepAwake(on); });
EM_JS(void, thankThePlayer, (), {
  jeepStorage.idle().then(() => jeepPage.thanks(jeepStorage.finished === jeepStorage.begun));
});
// clang-format on

}  // namespace

PageGame::PageGame(std::unique_ptr<WindowHost> host)
    : host_(std::move(host)), session_(*host_), lastMs_(emscripten_get_now()) {
  // A phone's player sees the pedals before the first touch.
  if (isTouchDevice()) host_->screen().setTouchMode(true);
  fitCanvas();
}

bool PageGame::step() {
  if (finished_) return false;
  const double now = emscripten_get_now();
  const double dt = std::clamp((now - lastMs_) / 1000.0, 0.0, kLongestFrame);
  lastMs_ = now;
  fitCanvas();
  host_->frame(dt);
  followScreenSleep();
  if (host_->closeRequested()) finish();
  return !finished_;
}

const std::string& PageGame::console(std::string_view line) {
  reply_ = session_.handle(line);
  return reply_;
}

const std::string& PageGame::controls() {
  reply_ = pressableControls(host_->app(), glm::vec2(host_->window().size()),
                             host_->screen().touchControlsShown())
               .dump();
  return reply_;
}

void PageGame::saveNow() {
  host_->app().prefs().save();
}

void PageGame::fitCanvas() {
  double cssWidth = 0.0, cssHeight = 0.0;
  if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS)
    return;
  const glm::ivec2 want =
      platform::shell::canvasPixels({static_cast<float>(cssWidth), static_cast<float>(cssHeight)},
                                    static_cast<float>(emscripten_get_device_pixel_ratio()));
  int width = 0, height = 0;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  if (width != want.x || height != want.y)
    emscripten_set_canvas_element_size(kCanvas, want.x, want.y);
}

void PageGame::followScreenSleep() {
  const bool awake = host_->app().device().screenSleep() == platform::ScreenSleep::Never;
  if (awake == awake_) return;
  awake_ = awake;
  keepScreenAwake(awake);
}

void PageGame::finish() {
  finished_ = true;
  emscripten_cancel_main_loop();
  saveNow();
  keepScreenAwake(false);
  // Thanked once everything saved is in the browser's storage, so closing the tab loses nothing.
  thankThePlayer();
}

}  // namespace app
