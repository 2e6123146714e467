#pragma once
// What a finger can press now: every button drawn on the screen whose centre is not covered by
// another control, with its text and where it is in the page's CSS pixels. The page's scripts
// and its test use it to touch buttons where a player would.

#include "platform/runtime/Application.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace app {

// [{"object": path, "text": label, "rect": [x, y, width, height], "interactable": bool}, ...];
// with the touch driving controls, also those ("object": "touch", "text": "GAS").
nlohmann::json pressableControls(platform::Application& app, glm::vec2 screen,
                                 bool withTouchControls);

}  // namespace app
