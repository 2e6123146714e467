// Unit solids, the water surface and the pointer arrow.

#include "platform/shell/render/ShapeBuilders.h"

namespace platform::shell::shapes {

namespace {

// A pool: a flat disc of diameter 1, a hair thick so that it shows from above and below.
void disc(MeshBuilder& b, int segments) {
  b.cylinder(place({0, 0, 0}, {1.0f, 0.01f, 1.0f}), kPaint, segments);
}

}  // namespace

void box(MeshBuilder& b) {
  b.box(glm::mat4(1.0f), kPaint);
}

void sphere(MeshBuilder& b) {
  b.sphere(glm::mat4(1.0f), kPaint, 16, 24);
}

void cylinder(MeshBuilder& b) {
  b.cylinder(glm::mat4(1.0f), kPaint, 48);
}

void cone(MeshBuilder& b) {
  b.cylinder(glm::mat4(1.0f), kPaint, 32, 0.0f);
}

void water(MeshBuilder& b) {
  disc(b, 40);
}

void farSphere(MeshBuilder& b) {
  b.sphere(glm::mat4(1.0f), kPaint, 6, 10);
}

void farCylinder(MeshBuilder& b) {
  b.cylinder(glm::mat4(1.0f), kPaint, 10);
}

void farCone(MeshBuilder& b) {
  b.cylinder(glm::mat4(1.0f), kPaint, 8, 0.0f);
}

void farWater(MeshBuilder& b) {
  disc(b, 12);
}

void arrow(MeshBuilder& b) {
  // Drawn pointing up +Y in its own plane, then laid flat so that it points along +Z.
  const glm::mat4 flat = place(glm::vec3(0.0f), glm::vec3(1.0f), {90.0f, 0.0f, 0.0f});
  b.prism(flat, {{-0.2f, -0.75f}, {0.2f, -0.75f}, {0.2f, 0.05f}, {-0.2f, 0.05f}}, 0.22f, kPaint);
  b.prism(flat, {{-0.5f, 0.05f}, {0.5f, 0.05f}, {0.0f, 0.8f}}, 0.22f, kPaint);
}

}  // namespace platform::shell::shapes
