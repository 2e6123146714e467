/*
 * Draws each frame of the game window and turns pointer, gamepad and shortcut input into taps on
 * the scene's buttons. Within draw the 3D picture goes to OpenGL first; the UI, HUD, adverts and
 * notices are then recorded into ImGui's draw lists and reach OpenGL together at the end. Input
 * meets a full-screen advert first, then the touch controls, then the buttons, and each input call
 * gathers the UI afresh instead of keeping elements from the last frame. drawHud decides whether
 * the touch controls are shown, and that answer steers pointerDown and touchDriving until the next
 * draw.
 */
#include "platform/shell/screen/GameScreen.h"

#include "platform/core/Stopwatch.h"
#include "platform/runtime/Application.h"
#include "platform/shell/gl/Gl.h"
#include "platform/shell/hud/BoostPopup.h"
#include "platform/shell/hud/HudReadout.h"
#include "platform/shell/hud/Speedometer.h"
#include "platform/shell/screen/SaveNotice.h"
#include "platform/shell/screen/SceneErrorCard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiHitTest.h"

#include <algorithm>
#include <span>

namespace platform::shell {

namespace {
// Equal to the default of Pointer::id, so it finds the press that pointerDown stored for the
// mouse.
constexpr int64_t kMouse = -1;
}

// The painter takes its fonts from imgui_, so imgui_ must stay declared before painter_ in the
// class.
GameScreen::GameScreen() : painter_(imgui_.fonts()) {}

void GameScreen::update(Application& app, float realSeconds) {
  adverts_.update(app.adverts(), realSeconds);
  // Kept for the next draw, which hands it to ImGui as the frame's time step.
  lastSeconds_ = realSeconds;
}

void GameScreen::draw(Application& app, glm::vec2 screen, glm::ivec2 pixels) {
  Stopwatch watch;
  // Elements come in drawing order, so the search below runs backwards to meet the topmost
  // backdrop first.
  const std::vector<UiElement> elements = gatherUi(app.scene(), screen);
  // The UI from its topmost backdrop up, if it has one: nothing under that shows.
  const auto backdrop = std::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& e) {
    return isScreenBackdrop(e, screen);
  });
  const bool hidden = backdrop != elements.rend();
  drawScene(app, pixels, hidden ? &*backdrop : nullptr);
  lastDraw_.scene = watch.lap();
  // The lower bound of 1 avoids dividing by a zero-sized window. A 1600x900 drawable on an 800x450
  // window gives 2 pixels per point.
  imgui_.begin(screen, glm::vec2(pixels) / glm::max(screen, glm::vec2(1.0f)), lastSeconds_);
  // The distance to rend is one more than the backdrop's index: with the backdrop at index 3 it is
  // 4, so drawing starts just above it. The backdrop itself is skipped because drawScene has
  // already cleared the screen to its colour.
  drawUi(app, screen, elements, hidden ? static_cast<size_t>(elements.rend() - backdrop) : 0);
  drawHud(app, screen);
  // The banner shares the lower list with the UI and HUD and, recorded last, lies above them. In
  // the upper list the order is advert, save notice, error card, so the card covers the others
  // where they overlap.
  if (app.adverts().bannerVisible()) adverts_.drawBanner(imgui_.under(), imgui_.fonts(), screen);
  adverts_.drawFullScreen(imgui_.over(), imgui_.fonts(), screen);
  if (auto notice = saveNoticeText(app.prefs()))
    drawSaveNotice(imgui_.over(), imgui_.fonts(), *notice, screen);
  if (const auto& failure = app.loadFailure())
    drawSceneErrorCard(imgui_.over(), imgui_.fonts(), sceneErrorLines(failure->errors), screen);
  // The pass surrounds only end(), since the calls above merely record shapes and the drawing
  // happens there.
  passes_.enter(Pass::Ui);
  imgui_.end();
  passes_.leave();
  lastDraw_.ui = watch.lap();
}

// The 3D picture at the scale the settings and the frame times give, the UI always sharp.
// Under a backdrop that hides all of it (a level's loading screen), it is still prepared, so
// that what it builds and uploads is ready for the frame that shows it, but not rasterised,
// and the screen is cleared to the backdrop's colour instead.
void GameScreen::drawScene(Application& app, glm::ivec2 pixels, const UiElement* backdrop) {
  // The time between draws is measured here and steers the render scale; the first draw has no
  // predecessor and skips the update. Frames under a backdrop count too, so the first visible
  // frame does not see the whole loading time as one long frame.
  const auto now = std::chrono::steady_clock::now();
  if (lastDrawn_) {
    renderScale_.update(readRenderScaleMode(app.prefs()),
                        std::chrono::duration<float>(now - *lastDrawn_).count());
  }
  lastDrawn_ = now;
  const float scale = renderScale_.scale();
  if (backdrop) {
    scene_.draw(app.scene(), pixels, false);
    // isScreenBackdrop accepts only elements with an opaque image, so the pointer is set and an
    // alpha of 1 loses nothing.
    const glm::vec4 c = backdrop->image->color;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  if (scale >= 1.0f) {
    scene_.draw(app.scene(), pixels);
    return;
  }
  // At scale 0.75 a 1280x720 drawable becomes 960x540. The fraction is cut off, and at least one
  // pixel remains each way.
  const glm::ivec2 scaled = glm::max(glm::ivec2(glm::vec2(pixels) * scale), glm::ivec2(1));
  scaledScene_.bind(scaled);
  scene_.draw(app.scene(), scaled);
  scaledScene_.present(pixels);
  // Leaves the viewport at the full drawable for what is drawn after the scene.
  glViewport(0, 0, pixels.x, pixels.y);
}

// Those from `firstShown` on are drawn; all of them can be pointed at.
void GameScreen::drawUi(Application& app, glm::vec2 screen, const std::vector<UiElement>& elements,
                        size_t firstShown) {
  lastDraw_.uiElements = elements.size();
  const float scale = uiScale(screen);
  ButtonStates states;
  // Without this check a button would stay lit after the mouse left, after a switch to touch, or
  // beneath a full-screen advert.
  const bool hovering = mouseInside_ && !touchMode_ && !adverts_.showing();
  if (const UiElement* e = hovering ? buttonAt(elements, mouse_) : nullptr)
    states.hovered = e->handle;
  // Only the mouse's press is looked up, so a finger holding a button does not give it the pressed
  // look.
  states.pressed = presses_.pressedBy(kMouse);
  if (padMode_) {
    // Done each frame because the focused button may have gone or been covered since the last one.
    focus_.refresh(elements);
    states.focused = focus_.handle();
    states.showFocus = true;
  }
  const double seconds = app.clock().realTime;
  for (const UiElement& e : std::span(elements).subspan(firstShown)) {
    if (isBoostPopup(e))
      drawBoostPopup(imgui_.under(), imgui_.fonts(), e, scale, seconds);
    else
      painter_.draw(imgui_.under(), e, scale, states);
  }
}

void GameScreen::drawHud(Application& app, glm::vec2 screen) {
  const HudReadout hud = readHud(app.scene());
  touchControlsShown_ = touchMode_ && hud.hudShowing && hud.driving;
  // Fingers still on the pedals are let go once the controls vanish, so that no driving input
  // stays held.
  if (!touchControlsShown_) touch_.releaseAll();
  if (hud.hudShowing && hud.hasCar) {
    drawSpeedometer(imgui_.under(), imgui_.fonts(), hud, screen, touchControlsShown_);
    minimap_.draw(imgui_.under(), app.scene(), screen, touchControlsShown_);
  }
  if (touchControlsShown_) touch_.draw(imgui_.under(), imgui_.fonts(), screen);
}

void GameScreen::pointerDown(Application& app, const Pointer& p, glm::vec2 screen) {
  if (!p.touch) {
    mouse_ = p.position;
    mouseInside_ = true;
  }
  // The order of claims matters: an advert that takes the press ends it here, and a finger on a
  // touch control never becomes a button press.
  if (adverts_.pointerDown(p.position, screen)) return;
  if (p.touch && touchControlsShown_ &&
      TouchControls::onControl(TouchControls::layout(screen), p.position)) {
    touch_.fingerDown(p.id, p.position);
    return;
  }
  presses_.down(p.id, gatherUi(app.scene(), screen), p.position);
}

void GameScreen::pointerMove(const Pointer& p) {
  if (p.touch) {
    touch_.fingerMove(p.id, p.position);
  } else {
    mouse_ = p.position;
    mouseInside_ = true;
  }
}

void GameScreen::pointerUp(Application& app, const Pointer& p, glm::vec2 screen) {
  if (p.touch) touch_.fingerUp(p.id);
  // The scene may have changed since the press, so the release is judged against the present UI.
  // The vector must outlive the tap, as the returned element points into it.
  const std::vector<UiElement> elements = gatherUi(app.scene(), screen);
  if (const UiElement* e = presses_.up(p.id, elements, p.position))
    app.taps().tapAt(e->handle, p.position, screen);
}

void GameScreen::moveFocus(Application& app, glm::vec2 direction, glm::vec2 screen) {
  if (adverts_.showing()) return;
  focus_.move(gatherUi(app.scene(), screen), direction);
}

void GameScreen::pressFocused(Application& app, glm::vec2 screen) {
  // While an advert shows, the confirm button closes it and presses nothing beneath.
  if (adverts_.showing()) {
    adverts_.close();
    return;
  }
  const std::vector<UiElement> elements = gatherUi(app.scene(), screen);
  // Settles the focus on a button that is reachable now, before it is pressed.
  focus_.refresh(elements);
  if (const UiElement* e = focus_.focused(elements))
    app.taps().tapAt(e->handle, e->centre(), screen);
}

bool GameScreen::closeAdvert() {
  if (!adverts_.showing()) return false;
  adverts_.close();
  return true;
}

bool GameScreen::clickButtonFor(Application& app, std::string_view operation, glm::vec2 screen) {
  if (adverts_.showing()) return false;
  const std::vector<UiElement> elements = gatherUi(app.scene(), screen);
  // Runs from the topmost button down. One with the right operation that cannot be reached is
  // passed over, and the search goes on to the next.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    const Button* b = it->button;
    if (!b || !b->onClick.op || b->onClick.op->name != operation) continue;
    // Only a button that a tap could reach: not one under a lock or another panel.
    if (!untappable(elements, *it->object)) {
      app.taps().tapAt(it->handle, it->centre(), screen);
      return true;
    }
  }
  return false;
}

void GameScreen::setTouchMode(bool on) {
  if (on == touchMode_) return;
  touchMode_ = on;
  if (!on) touch_.releaseAll();
}

std::optional<AnalogInput> GameScreen::touchDriving(glm::vec2 screen) const {
  // No value, unlike a neutral input, tells the caller that the touch controls are not in use.
  if (!touchControlsShown_) return std::nullopt;
  return touch_.analog(screen);
}

// Cached objects, presses and the focus refer to the old application's scene, so they must be
// dropped before the new one is drawn or receives input.
void GameScreen::forgetApplication() {
  scene_.forgetObjects();
  minimap_.forget();
  presses_.cancelAll();
  touch_.releaseAll();
  focus_ = ButtonFocus();
  adverts_.close();
}

}  // namespace platform::shell
