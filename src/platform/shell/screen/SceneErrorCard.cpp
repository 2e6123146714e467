/*
 * Turns scene loading errors into lines of text and draws them as a bordered card in the middle of
 * the screen. The two functions agree on one thing: the first line is the title, which is drawn
 * larger, centred and tinted, while the rest are left-aligned.
 */
#include "platform/shell/screen/SceneErrorCard.h"

#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"

#include <imgui.h>

#include <algorithm>

namespace platform::shell {

namespace {
constexpr size_t kErrorsShown = 3;  // the first ones explain the rest
}

std::vector<std::string> sceneErrorLines(const std::vector<SceneFileError>& errors) {
  std::vector<std::string> lines = {"The scene could not be loaded"};
  for (size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) {
    const SceneFileError& e = errors[i];
    lines.push_back("File: " + e.file);
    // An empty pointer means the error concerns the file as a whole.
    lines.push_back("At: " + (e.pointer.empty() ? std::string("(document)") : e.pointer));
    lines.push_back(e.message);
  }
  // Five errors give the title, three lines for each of the first three, and "and 2 more in the
  // log": eleven lines.
  if (errors.size() > kErrorsShown)
    lines.push_back("and " + std::to_string(errors.size() - kErrorsShown) + " more in the log");
  return lines;
}

void drawSceneErrorCard(ImDrawList& list, const FontSet& fonts,
                        const std::vector<std::string>& lines, glm::vec2 screen) {
  UILayout place;
  // Centred on the 1280x720 canvas: 140 + 1000 + 140 across and 160 + 400 + 160 down.
  place.rect = {140, 160, 1000, 400};
  place.anchor = {0.5f, 0.5f};
  const glm::vec4 r = place.screenRect(screen.x, screen.y);
  const float scale = uiScale(screen);
  list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w),
                     toImColour({0.12f, 0.12f, 0.14f, 0.95f}), 10.0f * scale);
  list.AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w),
               toImColour({0.85f, 0.25f, 0.2f, 1.0f}), 10.0f * scale, 0, 3.0f * scale);
  const float inset = 24.0f * scale;
  // Counting at least six lines keeps a short card from spreading out. At scale 1, four lines get
  // 352 / 6, about 59 pixels each, and eleven get 32.
  const float lineHeight =
      (r.w - 2 * inset) / static_cast<float>(std::max<size_t>(lines.size(), 6));
  for (size_t i = 0; i < lines.size(); ++i) {
    TextStyle style;
    style.pixels = (i == 0 ? 26.0f : 18.0f) * scale;
    style.align = i == 0 ? TextAlign::Centre : TextAlign::Left;
    style.shadow = false;
    if (i == 0) style.colour = {1.0f, 0.55f, 0.45f, 1.0f};
    const float y = r.y + inset + lineHeight * static_cast<float>(i);
    drawText(list, fonts, lines[i], {r.x + inset, y, r.z - 2 * inset, lineHeight}, style);
  }
}

}  // namespace platform::shell
