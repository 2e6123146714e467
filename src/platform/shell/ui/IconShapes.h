#pragma once
// The vector shapes an Image can take besides a plain (rounded) rectangle: circle, arrow,
// lock (a shade with a padlock on it), jeep and star.

#include <glm/glm.hpp>

#include <string_view>

struct ImDrawList;

namespace platform::shell {

// Whether an Image of this shape is drawn as one of them rather than as a rectangle.
bool isIcon(std::string_view shape);

// Draws the shape filling `rect`; false for a name that is not one of them.
bool drawIcon(ImDrawList& list, std::string_view shape, glm::vec4 rect, glm::vec4 colour,
              float rounding);

}  // namespace platform::shell
