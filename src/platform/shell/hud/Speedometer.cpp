/*
 * Draws the speed dial from a HUD readout, keeping no state between frames. The dial is placed on
 * the reference canvas and converted to the screen, and everything after that is measured from its
 * radius or the UI scale. Later shapes cover earlier ones, so the order runs from the disc through
 * arc, ticks and needle to the text.
 */
#include "platform/shell/hud/Speedometer.h"

#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"

#include <imgui.h>

#include <cmath>
#include <string>

namespace platform::shell {

namespace {

// Screen y points down, so growing angles turn clockwise: from 135 degrees, over the top at 270,
// to 405.
constexpr float kStart = 3.14159265f * 0.75f;  // the arc runs clockwise from lower left
constexpr float kSweep = 3.14159265f * 1.5f;   // to lower right
// On the reference canvas: the bottom right corner, or the bottom middle.
const glm::vec4 kCornerDial{1100.0f, 540.0f, 160.0f, 160.0f};
const glm::vec4 kMiddleDial{560.0f, 550.0f, 160.0f, 160.0f};

glm::vec2 onCircle(glm::vec2 centre, float radius, float angle) {
  return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void drawSpeedometer(ImDrawList& list, const FontSet& fonts, const HudReadout& hud,
                     glm::vec2 screen, bool clearOfCorners) {
  UILayout place;
  // Rectangle and anchor are chosen together, so that each dial holds to its own edge of the
  // screen.
  place.rect = clearOfCorners ? kMiddleDial : kCornerDial;
  place.anchor = clearOfCorners ? glm::vec2(0.5f, 1.0f) : glm::vec2(1.0f, 1.0f);
  const glm::vec4 r = place.screenRect(screen.x, screen.y);
  const float scale = uiScale(screen);
  const glm::vec2 centre{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  const float radius = r.z * 0.5f;
  // Limits arc and needle to the dial's range; the figures below still show the full speed.
  const float fraction = std::clamp(hud.speedKmh / kDialTopSpeed, 0.0f, 1.0f);

  list.AddCircleFilled(toIm(centre), radius, toImColour({0.05f, 0.07f, 0.11f, 0.8f}), 48);
  list.AddCircle(toIm(centre), radius, toImColour({1, 1, 1, 0.18f}), 48, 2.0f * scale);
  // The track is stroked in full first, and the coloured arc then covers its beginning along the
  // same radius.
  const float band = radius * 0.8f;
  list.PathArcTo(toIm(centre), band, kStart, kStart + kSweep, 48);
  list.PathStroke(toImColour({1, 1, 1, 0.12f}), 0, 9.0f * scale);
  // Close to standstill the coloured arc is left out, as it would be too short to see properly.
  if (fraction > 0.005f) {
    // Orange turning red towards the top of the dial.
    const glm::vec4 hot = glm::mix(glm::vec4(0.96f, 0.62f, 0.12f, 1.0f),
                                   glm::vec4(0.95f, 0.2f, 0.15f, 1.0f), fraction * fraction);
    list.PathArcTo(toIm(centre), band, kStart, kStart + kSweep * fraction, 48);
    list.PathStroke(toImColour(hot), 0, 9.0f * scale);
  }
  // Eleven ticks, 27 degrees apart; the even ones are longer and thicker.
  for (int tick = 0; tick <= 10; ++tick) {
    const float a = kStart + kSweep * static_cast<float>(tick) / 10.0f;
    const float inner = tick % 2 ? 0.62f : 0.57f;
    list.AddLine(toIm(onCircle(centre, radius * inner, a)),
                 toIm(onCircle(centre, radius * 0.68f, a)), toImColour({1, 1, 1, 0.55f}),
                 (tick % 2 ? 1.5f : 2.5f) * scale);
  }
  // Follows the same angles as the arc, so half the top speed points straight up: 135 + 135 = 270
  // degrees.
  const float needle = kStart + kSweep * fraction;
  list.AddLine(toIm(centre), toIm(onCircle(centre, radius * 0.66f, needle)),
               toImColour({1.0f, 0.3f, 0.2f, 1.0f}), 3.5f * scale);
  // Drawn after the needle to cover its inner end.
  list.AddCircleFilled(toIm(centre), 6.0f * scale, toImColour({0.9f, 0.9f, 0.92f, 1.0f}), 16);

  TextStyle figures;
  figures.pixels = 34.0f * scale;
  // Rounded to the nearest whole number: 99.6 shows as 100.
  drawText(list, fonts, std::to_string(static_cast<int>(std::lround(hud.speedKmh))),
           {r.x, centre.y + radius * 0.12f, r.z, radius * 0.42f}, figures);
  TextStyle unit;
  unit.pixels = 14.0f * scale;
  unit.colour = {1, 1, 1, 0.7f};
  std::string caption = "km/h";
  // Gear -1 adds R, 0 adds N and 3 adds 3; with no gear known, the unit stands alone.
  if (hud.gear)
    caption += *hud.gear < 0 ? "   R" : *hud.gear == 0 ? "   N" : "   " + std::to_string(*hud.gear);
  drawText(list, fonts, caption, {r.x, centre.y + radius * 0.55f, r.z, radius * 0.3f}, unit);
}

}  // namespace platform::shell
