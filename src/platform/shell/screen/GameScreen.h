#pragma once
// Everything the window shows of a running application, and the pointer and gamepad paths
// into its UI: the 3D view, the scene's UI, the HUD extras (speed dial, boost popup, touch
// controls) and the adverts. Drawing only reads the application; a click, a gamepad press and
// a shortcut key become taps that the application delivers to the button in its input step.

#include "platform/runtime/Input.h"
#include "platform/shell/ads/AdvertOverlay.h"
#include "platform/shell/gl/ScaledTarget.h"
#include "platform/shell/hud/Minimap.h"
#include "platform/shell/hud/TouchControls.h"
#include "platform/shell/render/RenderScale.h"
#include "platform/shell/render/SceneRenderer.h"
#include "platform/shell/ui/ButtonFocus.h"
#include "platform/shell/ui/ButtonPresses.h"
#include "platform/shell/ui/ImGuiLayer.h"
#include "platform/shell/ui/UiPainter.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace platform {
class Application;
}

namespace platform::shell {

struct Pointer {
  int64_t id = -1;           // the mouse, or a finger's id
  glm::vec2 position{0.0f};  // window coordinates
  bool touch = false;
};

class GameScreen {
 public:
  GameScreen();

  // Real time passes for the adverts.
  void update(Application& app, float realSeconds);
  void draw(Application& app, glm::vec2 screen, glm::ivec2 pixels);
  // Wall-clock seconds of the last draw's parts, and how many UI elements it showed.
  struct DrawCost {
    double scene = 0.0;  // the 3D picture handed to OpenGL
    double ui = 0.0;     // the UI, HUD and adverts
    size_t uiElements = 0;
  };
  const DrawCost& lastDraw() const { return lastDraw_; }

  void pointerDown(Application& app, const Pointer& p, glm::vec2 screen);
  void pointerMove(const Pointer& p);
  void pointerUp(Application& app, const Pointer& p, glm::vec2 screen);
  void mouseLeft() { mouseInside_ = false; }

  // The gamepad's way through menus.
  void moveFocus(Application& app, glm::vec2 direction, glm::vec2 screen);
  void pressFocused(Application& app, glm::vec2 screen);
  // The back key closes a full-screen advert first; false when none shows.
  bool closeAdvert();
  // A full-screen advert takes every touch while it shows.
  bool advertShowing() const { return adverts_.showing(); }
  // Taps the reachable button bound to this operation (a shortcut key); false when none is.
  bool clickButtonFor(Application& app, std::string_view operation, glm::vec2 screen);

  // Which input came last decides what is shown: touch pedals, the gamepad's focus ring.
  void setTouchMode(bool on);
  void setPadMode(bool on) { padMode_ = on; }
  bool touchControlsShown() const { return touchControlsShown_; }
  // The touch controls' driving input while they are shown.
  std::optional<AnalogInput> touchDriving(glm::vec2 screen) const;

  // A new application: nothing of the old one's objects is kept.
  void forgetApplication();

  SceneRenderer& sceneRenderer() { return scene_; }
  // The fragment shader's runs of each part of the frame, for a benchmark that switches it on.
  PassCounter& passes() { return passes_; }

 private:
  void drawScene(Application& app, glm::ivec2 pixels, const UiElement* backdrop);
  void drawUi(Application& app, glm::vec2 screen, const std::vector<UiElement>& elements,
              size_t firstShown);
  void drawHud(Application& app, glm::vec2 screen);

  PassCounter passes_;
  SceneRenderer scene_{passes_};
  ImGuiLayer imgui_;
  UiPainter painter_;
  AdvertOverlay adverts_;
  TouchControls touch_;
  Minimap minimap_;
  ButtonPresses presses_;
  ButtonFocus focus_;
  glm::vec2 mouse_{-1.0f};
  bool mouseInside_ = false;
  bool touchMode_ = false;
  bool padMode_ = false;
  bool touchControlsShown_ = false;
  float lastSeconds_ = 0.0f;
  RenderScale renderScale_;
  ScaledTarget scaledScene_;
  std::optional<std::chrono::steady_clock::time_point> lastDrawn_;
  DrawCost lastDraw_;
};

}  // namespace platform::shell
