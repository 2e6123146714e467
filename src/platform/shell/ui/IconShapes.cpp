/*
 * Draws named icons as filled ImGui shapes, sized in proportion to the rectangle they are given.
 * Both public functions look the name up in one table, so a name that isIcon accepts is also one
 * that drawIcon draws. A new icon needs only a drawing function and a table row.
 */
#include "platform/shell/ui/IconShapes.h"

#include "platform/shell/ui/UiColours.h"

#include <imgui.h>

#include <cmath>

namespace platform::shell {

namespace {

glm::vec2 centreOf(glm::vec4 r) {
  return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

// The shorter side sets the diameter, so the circle stays round and centred in an oblong
// rectangle.
void circle(ImDrawList& list, glm::vec4 r, glm::vec4 colour) {
  list.AddCircleFilled(toIm(centreOf(r)), std::min(r.z, r.w) * 0.5f, toImColour(colour), 40);
}

// Points right. The shaft runs to 0.55 of the width and the head starts at 0.5, so the overlap
// leaves no gap between them; with a translucent colour that strip is painted twice.
void arrow(ImDrawList& list, glm::vec4 r, glm::vec4 colour) {
  const ImU32 c = toImColour(colour);
  const glm::vec2 m = centreOf(r);
  const float h = r.w, w = r.z;
  list.AddRectFilled(ImVec2(r.x + w * 0.1f, m.y - h * 0.14f),
                     ImVec2(r.x + w * 0.55f, m.y + h * 0.14f), c);
  list.AddTriangleFilled(ImVec2(r.x + w * 0.5f, r.y + h * 0.12f), ImVec2(r.x + w * 0.92f, m.y),
                         ImVec2(r.x + w * 0.5f, r.y + h * 0.88f), c);
}

// The caller's colour and rounding apply to the shade behind; the lock's own colours are fixed.
void padlock(ImDrawList& list, glm::vec4 r, glm::vec4 shade, float rounding) {
  list.AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.z, r.y + r.w), toImColour(shade), rounding);
  // In the lower part, so that a number above it stays clear of the shackle.
  const glm::vec2 m{r.x + r.z * 0.5f, r.y + r.w * 0.6f};
  // All the lock's measures are fractions of s. In a 100x100 rectangle s is 38: the body spans y
  // 60 to about 84 and the shackle's outer edge reaches up to about 42, leaving the part above
  // free.
  const float s = std::min(r.z, r.w) * 0.38f;
  const ImU32 metal = toImColour({0.92f, 0.92f, 0.95f, 0.95f});
  const ImU32 hole = toImColour({0.15f, 0.15f, 0.18f, 1.0f});
  // Shackle: the upper half of a thick ring above the body.
  list.PathArcTo(ImVec2(m.x, m.y - s * 0.12f), s * 0.3f, 3.14159265f, 2.0f * 3.14159265f, 20);
  list.PathStroke(metal, 0, s * 0.13f);
  // The two legs carry the ring's ends down to slightly below the body's top edge, so that the
  // parts join.
  list.AddLine(ImVec2(m.x - s * 0.3f, m.y - s * 0.12f), ImVec2(m.x - s * 0.3f, m.y + s * 0.05f),
               metal, s * 0.13f);
  list.AddLine(ImVec2(m.x + s * 0.3f, m.y - s * 0.12f), ImVec2(m.x + s * 0.3f, m.y + s * 0.05f),
               metal, s * 0.13f);
  list.AddRectFilled(ImVec2(m.x - s * 0.48f, m.y), ImVec2(m.x + s * 0.48f, m.y + s * 0.62f), metal,
                     s * 0.1f);
  list.AddCircleFilled(ImVec2(m.x, m.y + s * 0.24f), s * 0.09f, hole, 12);
  list.AddRectFilled(ImVec2(m.x - s * 0.035f, m.y + s * 0.26f),
                     ImVec2(m.x + s * 0.035f, m.y + s * 0.45f), hole);
}

void jeepSilhouette(ImDrawList& list, glm::vec4 r, glm::vec4 colour) {
  const ImU32 c = toImColour(colour);
  // Maps fractions of the rectangle to screen positions, with (0, 0) at the top left.
  const auto at = [&r](float u, float v) { return ImVec2(r.x + r.z * u, r.y + r.w * v); };
  list.AddRectFilled(at(0.05f, 0.42f), at(0.95f, 0.72f), c, r.w * 0.05f);
  list.AddRectFilled(at(0.12f, 0.15f), at(0.62f, 0.45f), c, r.w * 0.04f);
  // The wheels take the caller's alpha, so the whole icon fades together. Their radii depend on
  // the height alone, which keeps them round in a wide rectangle.
  const ImU32 tyre = toImColour({0.08f, 0.08f, 0.09f, colour.a});
  for (const float u : {0.25f, 0.76f}) {
    list.AddCircleFilled(at(u, 0.75f), r.w * 0.18f, tyre, 20);
    list.AddCircleFilled(at(u, 0.75f), r.w * 0.08f, toImColour({0.7f, 0.7f, 0.72f, colour.a}), 12);
  }
}

void star(ImDrawList& list, glm::vec4 r, glm::vec4 colour) {
  const glm::vec2 m = centreOf(r);
  const float outer = std::min(r.z, r.w) * 0.5f, inner = outer * 0.42f;
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is straight up as y grows downwards, and turns 36 degrees a
    // step. Even points are the tips and odd ones the notches: point 0 is the top tip, point 1 a
    // notch at -54 degrees.
    const float a = -3.14159265f * 0.5f + 3.14159265f * static_cast<float>(i) / 5.0f;
    const float radius = i % 2 ? inner : outer;
    points[i] = ImVec2(m.x + std::cos(a) * radius, m.y + std::sin(a) * radius);
  }
  // A star is not convex: a fan of triangles from the centre.
  const ImU32 c = toImColour(colour);
  // The modulo joins point 9 back to point 0 and closes the outline.
  for (int i = 0; i < 10; ++i) list.AddTriangleFilled(toIm(m), points[i], points[(i + 1) % 10], c);
}

struct Icon {
  std::string_view name;
  void (*draw)(ImDrawList& list, glm::vec4 rect, glm::vec4 colour, float rounding);
};

// Every entry shares one signature so that the table can hold plain function pointers; only the
// lock uses the rounding.
constexpr Icon kIcons[] = {
    {"circle", [](ImDrawList& l, glm::vec4 r, glm::vec4 c, float) { circle(l, r, c); }},
    {"arrow", [](ImDrawList& l, glm::vec4 r, glm::vec4 c, float) { arrow(l, r, c); }},
    {"lock", [](ImDrawList& l, glm::vec4 r, glm::vec4 c, float round) { padlock(l, r, c, round); }},
    {"jeep", [](ImDrawList& l, glm::vec4 r, glm::vec4 c, float) { jeepSilhouette(l, r, c); }},
    {"star", [](ImDrawList& l, glm::vec4 r, glm::vec4 c, float) { star(l, r, c); }},
};

// Names must match exactly, including case. The result points into the constant table and stays
// valid.
const Icon* iconNamed(std::string_view shape) {
  for (const Icon& icon : kIcons)
    if (icon.name == shape) return &icon;
  return nullptr;
}

}  // namespace

bool isIcon(std::string_view shape) {
  return iconNamed(shape) != nullptr;
}

bool drawIcon(ImDrawList& list, std::string_view shape, glm::vec4 rect, glm::vec4 colour,
              float rounding) {
  // For an unknown name nothing is drawn, and the false result lets the caller draw its rectangle
  // instead.
  const Icon* icon = iconNamed(shape);
  if (icon) icon->draw(list, rect, colour, rounding);
  return icon != nullptr;
}

}  // namespace platform::shell
