/*
 * Fills a progress bar frame by frame and, once it is full, asks for the game scene or, in any
 * other scene than the loading one, switches its own object off. A separate handler requests the
 * same scene at once, without the bar.
 */
#include "app/Loadinga.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {
constexpr float kFillPerSecond = 0.2f;
constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;
}  // namespace

void Loadinga::describe(platform::Registry& r, int order) {
  r.add<Loadinga>("Loadinga", order)
      .field("fill", &Loadinga::fill)
      .field("txt", &Loadinga::txt)
      .readOnly("done", &Loadinga::done);
}

void Loadinga::resume() {
  setTimeScale(1.0f);
  done = false;
}

void Loadinga::onDisable() {
  log().info("dis");
  done = false;
  if (auto* bar = fill.get()) bar->setFillAmount(0.0f);
}

void Loadinga::onFrame() {
  platform::FillImage* bar = fill.get();
  if (!done) {
    // Without a bar `done` is never set here, so neither the load nor the switching off follows.
    if (!bar) return;
    // At 0.2 a second an empty bar takes 5 seconds of frame time to fill.
    bar->setFillAmount(bar->fillAmount() + frameTime() * kFillPerSecond);
    if (auto* label = txt.get())
      label->text = platform::twoDigit(bar->fillAmount() * 100.0f) + " %";
    if (bar->fillAmount() < 1.0f) return;
    done = true;
  }
  // Repeated each frame until the scene change takes effect.
  if (scene().buildIndex() == kLoadingScene) {
    requestLoad(kGameScene);
  } else {
    object().setActive(false);
  }
}

void LoadingHandler::describe(platform::Registry& r, int order) {
  r.add<LoadingHandler>("LoadingHandler", order).op<&LoadingHandler::LoadLevel>("LoadLevel");
}

void LoadingHandler::LoadLevel() {
  requestLoad(kGameScene);
}

}  // namespace app
