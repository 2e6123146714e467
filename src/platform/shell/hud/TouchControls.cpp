/*
 * Places five touch buttons on the screen, works out which of them the held fingers cover, and
 * turns that into driving input and a drawing. The table of looks feeds layout(), whose screen
 * rectangles serve the hit tests, analog() and draw() alike, so what is seen is what can be
 * pressed. The finger map is the only state: nothing is remembered per button, and a press lasts
 * as long as some finger's last point lies on it.
 */
#include "platform/shell/hud/TouchControls.h"

#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"

#include <imgui.h>

namespace platform::shell {

namespace {

struct ControlLook {
  glm::vec4 rect;  // reference canvas
  glm::vec2 anchor;
  const char* caption;
  glm::vec4 colour;
};

// Rows stand in the order of the Control enum, because caption(), pressed() and draw() use its
// values as indexes; a new row needs its enum value at the same place before Count.
const std::array<ControlLook, 5> kLooks = {{
    {{40, 560, 130, 130}, {0, 1}, "<", {0.2f, 0.45f, 0.85f, 0.55f}},
    {{190, 560, 130, 130}, {0, 1}, ">", {0.2f, 0.45f, 0.85f, 0.55f}},
    {{950, 545, 130, 145}, {1, 1}, "BRAKE", {0.82f, 0.22f, 0.2f, 0.6f}},
    {{1100, 500, 150, 190}, {1, 1}, "GAS", {0.22f, 0.7f, 0.35f, 0.6f}},
    {{950, 455, 130, 74}, {1, 1}, "DRIFT", {0.35f, 0.38f, 0.44f, 0.6f}},
}};

// The right and bottom edges are outside: a rect at x 40 that is 130 wide takes 40 up to but not
// including 170.
bool inside(glm::vec4 r, glm::vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w;
}

}  // namespace

TouchControls::Layout TouchControls::layout(glm::vec2 screen) {
  Layout out{};
  for (size_t i = 0; i < kLooks.size(); ++i) {
    UILayout place;
    place.rect = kLooks[i].rect;
    place.anchor = kLooks[i].anchor;
    out[i] = place.screenRect(screen.x, screen.y);
  }
  return out;
}

const char* TouchControls::caption(Control c) {
  return kLooks[static_cast<size_t>(c)].caption;
}

bool TouchControls::onControl(const Layout& layout, glm::vec2 point) {
  for (const glm::vec4& r : layout)
    if (inside(r, point)) return true;
  return false;
}

// A finger that was never put down here, or was dropped by releaseAll(), is ignored, so a move
// alone cannot start a press.
void TouchControls::fingerMove(int64_t finger, glm::vec2 point) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) it->second = point;
}

bool TouchControls::pressed(const Layout& layout, Control c) const {
  const glm::vec4 r = layout[static_cast<size_t>(c)];
  for (const auto& [finger, point] : fingers_)
    if (inside(r, point)) return true;
  return false;
}

AnalogInput TouchControls::analog(glm::vec2 screen) const {
  const Layout l = layout(screen);
  AnalogInput a;
  a.active = true;
  a.throttle = pressed(l, Control::Throttle) ? 1.0f : 0.0f;
  a.brake = pressed(l, Control::Brake) ? 1.0f : 0.0f;
  // Both arrows held cancel out: 1 - 1 = 0.
  a.steer = (pressed(l, Control::SteerRight) ? 1.0f : 0.0f) -
            (pressed(l, Control::SteerLeft) ? 1.0f : 0.0f);
  a.handbrake = pressed(l, Control::Handbrake);
  return a;
}

void TouchControls::draw(ImDrawList& list, const FontSet& fonts, glm::vec2 screen) const {
  const Layout l = layout(screen);
  const float scale = uiScale(screen);
  for (size_t i = 0; i < kLooks.size(); ++i) {
    const glm::vec4 r = l[i];
    const bool down = pressed(l, static_cast<Control>(i));
    const glm::vec4 colour =
        down ? withAlpha(lighter(kLooks[i].colour, 0.2f), 0.85f) : kLooks[i].colour;
    list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w), toImColour(colour),
                       22.0f * scale);
    list.AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w), toImColour({1, 1, 1, 0.35f}),
                 22.0f * scale, 0, 2.0f * scale);
    TextStyle style;
    style.pixels = (i < 2 ? 64.0f : 24.0f) * scale;
    drawText(list, fonts, kLooks[i].caption, r, style);
  }
}

}  // namespace platform::shell
