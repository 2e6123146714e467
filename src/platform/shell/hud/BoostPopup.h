#pragma once
// The boost pick-up popup of the race HUD: its text shows, pulsing, while the element's
// Animator holds "nos" at 0, and not at all in its resting state.

#include "platform/shell/ui/FontSet.h"
#include "platform/ui/UiElements.h"

struct ImDrawList;

namespace platform::shell {

bool isBoostPopup(const UiElement& e);
void drawBoostPopup(ImDrawList& list, const FontSet& fonts, const UiElement& e, float scale,
                    double seconds);

}  // namespace platform::shell
