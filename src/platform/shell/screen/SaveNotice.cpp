/*
 * Turns the preference store's save error into one line of text and paints it on a dark red band.
 * The band's rectangle comes from the screen size alone and nothing is kept between calls, so the
 * notice follows the store's state at the moment it is asked.
 */
#include "platform/shell/screen/SaveNotice.h"

#include "platform/prefs/PrefsStore.h"
#include "platform/shell/ui/TextDrawing.h"
#include "platform/shell/ui/UiColours.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"

#include <imgui.h>

namespace platform::shell {

std::optional<std::string> saveNoticeText(const PrefsStore& prefs) {
  if (!prefs.saveError()) return std::nullopt;
  return "Progress could not be saved: " + *prefs.saveError();
}

glm::vec4 saveNoticeRect(glm::vec2 screen) {
  UILayout place;
  // A thin band over the top edge, clear of the race clock's digits and the corner buttons.
  place.rect = {260, 2, 760, 24};
  place.anchor = {0.5f, 0};
  return place.screenRect(screen.x, screen.y);
}

void drawSaveNotice(ImDrawList& list, const FontSet& fonts, const std::string& text,
                    glm::vec2 screen) {
  const glm::vec4 r = saveNoticeRect(screen);
  const float scale = uiScale(screen);
  list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w),
                     toImColour({0.55f, 0.08f, 0.06f, 0.92f}), 6.0f * scale);
  TextStyle style;
  style.pixels = 15.0f * scale;
  style.shadow = false;
  // The inset comes off both sides, so at scale 1 the text box is 20 pixels narrower than the
  // band. drawText shrinks a long error message to that width.
  const float inset = 10.0f * scale;
  drawText(list, fonts, text, {r.x + inset, r.y, r.z - 2 * inset, r.w}, style);
}

}  // namespace platform::shell
