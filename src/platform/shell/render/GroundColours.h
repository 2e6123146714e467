#pragma once
// The colour of open ground by its height within the terrain and its slope: lush grass in the
// hollows, dry grass up high, bare earth on slopes, rock on the steepest, with broad patches so
// that hillsides do not look painted with one brush.

#include <glm/glm.hpp>

namespace platform::shell {

// `height` 0 at the terrain's base, 1 at its top; `slope` 0 flat, 1 vertical; `at` in metres.
glm::vec3 groundColour(float height, float slope, glm::vec2 at);

}  // namespace platform::shell
