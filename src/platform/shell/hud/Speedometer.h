#pragma once
// A round speed dial at the bottom of the race HUD: an arc that fills with speed, the needle,
// the speed in figures and the gear.

#include "platform/shell/hud/HudReadout.h"
#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

struct ImDrawList;

namespace platform::shell {

inline constexpr float kDialTopSpeed = 200.0f;  // km/h at the end of the arc

// `clearOfCorners`: the touch pedals take the bottom corners, so the dial moves to the middle.
void drawSpeedometer(ImDrawList& list, const FontSet& fonts, const HudReadout& hud,
                     glm::vec2 screen, bool clearOfCorners);

}  // namespace platform::shell
