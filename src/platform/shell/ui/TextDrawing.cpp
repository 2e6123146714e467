/*
 * Lays out text in a box: it splits the lines, measures them, shrinks them all by one factor if
 * the widest does not fit, and draws them from a vertically centred start. Only the width limits
 * the size; a block taller than the box spills equally over its top and bottom.
 */
#include "platform/shell/ui/TextDrawing.h"

#include "platform/shell/ui/UiColours.h"

#include <imgui.h>

#include <cfloat>
#include <vector>

namespace platform::shell {

namespace {

constexpr float kLineSpacing = 1.12f;

// The pieces point into `text`, which must outlive them. An empty line is kept and takes up its
// height: "a\n\nb" gives three lines.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

float lineWidth(ImFont& font, float pixels, std::string_view line) {
  // The end is passed explicitly because a string_view need not be zero-terminated. The huge limit
  // and the 0 turn off clipping and wrapping.
  return font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
}

}  // namespace

// An unknown name counts as centre.
TextAlign textAlign(std::string_view name) {
  if (name == "left") return TextAlign::Left;
  if (name == "right") return TextAlign::Right;
  return TextAlign::Centre;
}

void drawText(ImDrawList& list, const FontSet& fonts, std::string_view text, glm::vec4 rect,
              const TextStyle& style) {
  // Written as a negation so that a NaN size is refused too.
  if (text.empty() || !(style.pixels > 0.5f)) return;
  const std::vector<std::string_view> lines = splitLines(text);
  float pixels = style.pixels;
  ImFont* font = fonts.forSize(pixels);
  float widest = 0.0f;
  for (std::string_view line : lines) widest = std::max(widest, lineWidth(*font, pixels, line));
  if (widest > rect.z && widest > 0.0f) {
    pixels *= rect.z / widest;  // a long text shrinks rather than spilling out of its box
    // A 24 pixel text that is 300 wide in a box of 200 comes down to 16, for which a smaller
    // loaded size may be the better match.
    font = fonts.forSize(pixels);
  }
  const float lineHeight = pixels * kLineSpacing;
  // The last line has no gap below it. Two lines at 20 pixels take 2 * 22.4 - 2.4 = 42.4.
  const float blockHeight = lineHeight * static_cast<float>(lines.size()) - (lineHeight - pixels);
  float y = rect.y + (rect.w - blockHeight) * 0.5f;
  const ImU32 colour = toImColour(style.colour);
  const ImU32 shadow = toImColour({0.0f, 0.0f, 0.0f, 0.45f * style.colour.a});
  const float drop = std::max(1.0f, pixels * 0.05f);
  for (std::string_view line : lines) {
    // Measured again, as the size and the font may have changed since the first pass.
    const float width = lineWidth(*font, pixels, line);
    float x = rect.x + (rect.z - width) * 0.5f;
    if (style.align == TextAlign::Left) x = rect.x;
    if (style.align == TextAlign::Right) x = rect.x + rect.z - width;
    const char* begin = line.data();
    const char* end = line.data() + line.size();
    if (style.shadow)
      list.AddText(font, pixels, ImVec2(x + drop * 0.6f, y + drop), shadow, begin, end);
    list.AddText(font, pixels, ImVec2(x, y), colour, begin, end);
    y += lineHeight;
  }
}

}  // namespace platform::shell
