#pragma once
// Text in a rectangle: one or more lines, aligned left, centre or right, centred vertically,
// shrunk to fit the rectangle's width, with a soft shadow that keeps it readable over the 3D
// view.

#include "platform/shell/ui/FontSet.h"

#include <glm/glm.hpp>

#include <string_view>

struct ImDrawList;

namespace platform::shell {

enum class TextAlign { Left, Centre, Right };
TextAlign textAlign(std::string_view name);

struct TextStyle {
  float pixels = 24.0f;
  glm::vec4 colour{1.0f};
  TextAlign align = TextAlign::Centre;
  bool shadow = true;
};

void drawText(ImDrawList& list, const FontSet& fonts, std::string_view text, glm::vec4 rect,
              const TextStyle& style);

}  // namespace platform::shell
