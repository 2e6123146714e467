#pragma once
// How many pixels a web page's canvas draws: its size on the page times the device's pixel
// ratio, with the ratio held down so that a phone's dense screen does not cost the frame rate.

#include <glm/glm.hpp>

namespace platform::shell {

inline constexpr float kMaxPixelRatio = 2.0f;
// About 1600x900: the most pixels a frame gets, whatever the screen.
inline constexpr float kMaxCanvasPixels = 1600.0f * 900.0f;

// `cssSize` in CSS pixels; at least one pixel each way.
glm::ivec2 canvasPixels(glm::vec2 cssSize, float devicePixelRatio);

}  // namespace platform::shell
