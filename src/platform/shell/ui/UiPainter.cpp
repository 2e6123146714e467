/*
 * Paints one UI element at a time into an ImGui draw list, turning its live parts into rectangles,
 * icons and text. The caller goes through the elements from back to front and passes the same
 * scale and button states to each. The backdrop test lives here too because it must agree with how
 * images are painted: it accepts only what would come out as a plain opaque rectangle.
 */
#include "platform/shell/ui/UiPainter.h"

#include "platform/shell/ui/IconShapes.h"
#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/Button.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <imgui.h>

namespace platform::shell {

namespace {

ImVec2 topLeft(glm::vec4 r) {
  return {r.x, r.y};
}
ImVec2 bottomRight(glm::vec4 r) {
  return {r.x + r.z, r.y + r.w};
}

// Proportional to the height up to a cap: at scale 1 a button 40 high gets 11.2, one 100 high gets
// 16.
float buttonRounding(glm::vec4 r, float scale) {
  return std::min(r.w * 0.28f, 16.0f * scale);
}

// The order decides: a disabled button is grey even under the pointer, and a pressed one darkens
// only while the pointer is still over it, showing that a release there would click. Needs an
// element with a button.
glm::vec4 faceColour(const UiElement& e, const ButtonStates& states) {
  const Button& b = *e.button;
  if (!b.interactable) return greyedOut(b.color);
  if (states.pressed == e.handle && states.hovered == e.handle) return darker(b.color, 0.18f);
  if (states.hovered == e.handle) return lighter(b.color, 0.14f);
  return b.color;
}

}  // namespace

bool isScreenBackdrop(const UiElement& e, glm::vec2 screen) {
  // Anything that would let the scene show through or add detail rules the element out, since the
  // caller replaces it with a plain clear. The negated comparisons also turn down NaN values.
  if (!e.image || e.fill || e.button || e.label || isIcon(e.image->shape) ||
      !(e.image->color.a >= 1.0f) || !(e.image->rounding <= 0.0f) || e.image->borderColor.a > 0.0f)
    return false;
  const glm::vec4 r = e.rect;
  // The rectangle may overhang the screen: on 1280x720, one starting at x = -10 with width 1300
  // reaches 1290 and still covers the width.
  return r.x <= 0.0f && r.y <= 0.0f && r.x + r.z >= screen.x && r.y + r.w >= screen.y;
}

void UiPainter::draw(ImDrawList& list, const UiElement& e, float scale,
                     const ButtonStates& states) const {
  // Later parts lie over earlier ones, so the label must come last to stay readable on the
  // button's face.
  if (e.image) drawImage(list, e, scale);
  if (e.fill) drawFill(list, e);
  if (e.button) drawButton(list, e, scale, states);
  if (e.label) drawLabel(list, e, scale);
}

void UiPainter::drawImage(ImDrawList& list, const UiElement& e, float scale) const {
  const Image& image = *e.image;
  const float rounding = image.rounding * scale;
  // An icon is complete by itself, so the border below applies only to rectangles.
  if (drawIcon(list, image.shape, e.rect, image.color, rounding)) return;
  list.AddRectFilled(topLeft(e.rect), bottomRight(e.rect), toImColour(image.color), rounding);
  if (image.borderColor.a > 0.0f)
    list.AddRect(topLeft(e.rect), bottomRight(e.rect), toImColour(image.borderColor), rounding, 0,
                 std::max(1.0f, 2.0f * scale));
}

void UiPainter::drawFill(ImDrawList& list, const UiElement& e) const {
  const FillImage& fill = *e.fill;
  const glm::vec4 r = e.rect;
  // Half the height makes both ends of the bar full half-circles.
  const float rounding = r.w * 0.5f;
  list.AddRectFilled(topLeft(r), bottomRight(r), toImColour(fill.backColor), rounding);
  const float width = r.z * fill.fillAmount();
  // Under half a pixel there is nothing worth showing, so only the background remains.
  if (width <= 0.5f) return;
  const glm::vec4 bar{r.x, r.y, width, r.w};
  // A bar narrower than its height gets a smaller rounding, at most half its width.
  list.AddRectFilled(topLeft(bar), bottomRight(bar), toImColour(fill.color),
                     std::min(rounding, width * 0.5f));
  // A thin highlight near the top, inset from the round ends. For a 200x20 bar filled to half, it
  // starts 5 pixels in and is 90 wide and 4.4 high; a very short bar gets zero width, not a
  // negative one.
  const glm::vec4 shine{r.x + rounding * 0.5f, r.y + r.w * 0.12f, std::max(width - rounding, 0.0f),
                        r.w * 0.22f};
  list.AddRectFilled(topLeft(shine), bottomRight(shine), toImColour({1, 1, 1, 0.18f}),
                     shine.w * 0.5f);
}

void UiPainter::drawButton(ImDrawList& list, const UiElement& e, float scale,
                           const ButtonStates& states) const {
  const glm::vec4 r = e.rect;
  const float rounding = buttonRounding(r, scale);
  const bool focused = states.showFocus && states.focused == e.handle;
  if (focused) {
    // The ring lies outside the button, and its rounding grows by the same amount so that its
    // corners run parallel to the button's.
    const float grow = 5.0f * scale;
    list.AddRect(ImVec2(r.x - grow, r.y - grow), ImVec2(r.x + r.z + grow, r.y + r.w + grow),
                 toImColour({1.0f, 0.9f, 0.35f, 1.0f}), rounding + grow, 0, 3.5f * scale);
  }
  // An image on the same object is the button's face; it only gets the hover shading.
  if (e.image) {
    if (states.hovered == e.handle)
      list.AddRectFilled(topLeft(r), bottomRight(r), toImColour({1, 1, 1, 0.08f}), rounding);
    return;
  }
  const glm::vec4 face = faceColour(e, states);
  const float drop = 3.0f * scale;
  // The shadow is drawn first so that the face covers all but its lower edge. Its alpha follows
  // the face's, as do the shading and outline below, so a translucent button fades as a whole.
  list.AddRectFilled(ImVec2(r.x, r.y + drop), ImVec2(r.x + r.z, r.y + r.w + drop),
                     toImColour({0, 0, 0, 0.3f * face.a}), rounding);
  list.AddRectFilled(topLeft(r), bottomRight(r), toImColour(face), rounding);
  // A lighter upper half and a darker lip give the face some depth.
  list.AddRectFilled(topLeft(r), ImVec2(r.x + r.z, r.y + r.w * 0.5f),
                     toImColour({1, 1, 1, 0.1f * face.a}), rounding, ImDrawFlags_RoundCornersTop);
  list.AddRect(topLeft(r), bottomRight(r),
               toImColour(withAlpha(darker(face, 0.35f), 0.6f * face.a)), rounding, 0,
               std::max(1.0f, 1.5f * scale));
}

void UiPainter::drawLabel(ImDrawList& list, const UiElement& e, float scale) const {
  const TextLabel& label = *e.label;
  TextStyle style;
  style.pixels = label.fontSize * scale;
  style.colour = label.color;
  // A button's caption sits in its middle whatever the label says.
  style.align = e.button ? TextAlign::Centre : textAlign(label.align);
  // The caption of a disabled button fades along with its grey face.
  if (e.button && !e.button->interactable) style.colour.a *= 0.6f;
  glm::vec4 box = e.rect;
  // Keeps 6% free on each side: in a button 200 wide the text gets 176, starting 12 in, and
  // drawText shrinks what is longer.
  if (e.button) box = {box.x + box.z * 0.06f, box.y, box.z * 0.88f, box.w};
  drawText(list, fonts_, label.text, box, style);
}

}  // namespace platform::shell
