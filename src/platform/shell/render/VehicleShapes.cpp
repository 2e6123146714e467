// The jeep body and its wheels. The body is centred on the car: the wheels sit at y = -0.35,
// x = +-0.95, z = +-1.35 with a radius of 0.4, so the ground is at y = -0.75. The roof is at
// y = 0.67, low and chunky, so that lamps set on a car at about 0.7 sit on top of it.

#include "platform/shell/render/ShapeBuilders.h"

#include <cmath>

namespace platform::shell::shapes {

namespace {

const glm::vec4 kTrim = fixedColour(0.07f, 0.07f, 0.08f);
const glm::vec4 kRoof = fixedColour(0.13f, 0.13f, 0.14f);
const glm::vec4 kGlass = fixedColour(0.16f, 0.24f, 0.3f);
const glm::vec4 kLamp = fixedColour(1.0f, 0.95f, 0.75f);
const glm::vec4 kTailLamp = fixedColour(0.85f, 0.08f, 0.06f);
const glm::vec4 kSilver = fixedColour(0.72f, 0.73f, 0.76f);
const glm::vec4 kRubber = fixedColour(0.05f, 0.05f, 0.05f);

void mirrored(float x0, float x1, glm::vec2 y, glm::vec2 z, glm::vec4 colour, MeshBuilder& b) {
  b.block({x0, y.x, z.x}, {x1, y.y, z.y}, colour);
  b.block({-x1, y.x, z.x}, {-x0, y.y, z.y}, colour);
}

void bodyShell(MeshBuilder& b) {
  b.block({-0.55f, -0.47f, -1.9f}, {0.55f, -0.27f, 1.9f}, kTrim);     // frame
  b.block({-0.78f, -0.32f, -1.95f}, {0.78f, 0.2f, 0.5f}, kPaint);     // tub
  b.block({-0.72f, -0.27f, 0.5f}, {0.72f, 0.26f, 1.92f}, kPaint);     // bonnet
  mirrored(0.66f, 1.13f, {0.08f, 0.15f}, {0.85f, 1.95f}, kPaint, b);  // front wings
  mirrored(0.74f, 1.13f, {0.08f, 0.15f}, {-1.85f, -0.85f}, kPaint, b);
  mirrored(0.78f, 1.0f, {-0.4f, -0.32f}, {-0.8f, 0.8f}, kTrim, b);  // steps
}

void frontPanel(MeshBuilder& b) {
  b.block({-0.6f, -0.2f, 1.92f}, {0.6f, 0.24f, 1.96f}, kPaint);
}

void bumpers(MeshBuilder& b) {
  b.block({-0.98f, -0.44f, 1.95f}, {0.98f, -0.25f, 2.14f}, kTrim);
  b.block({-0.9f, -0.44f, -2.12f}, {0.9f, -0.25f, -1.95f}, kTrim);
}

// Over the seats, in the body's colour under a dark roof.
void hardTop(MeshBuilder& b) {
  b.block({-0.77f, 0.2f, -1.95f}, {0.77f, 0.62f, 0.47f}, kPaint);
  b.block({-0.79f, 0.62f, -1.97f}, {0.79f, 0.67f, 0.5f}, kRoof);
}

void front(MeshBuilder& b) {
  frontPanel(b);
  for (int i = 0; i < 7; ++i) {
    const float x = -0.3f + 0.1f * static_cast<float>(i);
    b.block({x - 0.03f, -0.15f, 1.96f}, {x + 0.03f, 0.2f, 1.975f}, kTrim);
  }
  for (const float x : {-0.5f, 0.5f}) {
    b.cylinder(place({x, 0.07f, 1.97f}, {0.24f, 0.05f, 0.24f}, {90, 0, 0}), kSilver, 14);
    b.cylinder(place({x, 0.07f, 1.99f}, {0.19f, 0.03f, 0.19f}, {90, 0, 0}), kLamp, 14);
  }
}

void back(MeshBuilder& b) {
  mirrored(0.58f, 0.72f, {-0.02f, 0.14f}, {-1.985f, -1.95f}, kTailLamp, b);
  b.cylinder(place({0, 0.04f, -2.13f}, {0.7f, 0.24f, 0.7f}, {90, 0, 0}), kRubber, 18);
  b.cylinder(place({0, 0.04f, -2.15f}, {0.38f, 0.24f, 0.38f}, {90, 0, 0}), kSilver, 14);
}

void cabin(MeshBuilder& b) {
  // Windscreen frame leaning back a little, with its glass.
  const glm::vec3 lean{-10.0f, 0.0f, 0.0f};
  for (const float x : {-0.72f, 0.72f})
    b.box(place({x, 0.44f, 0.56f}, {0.07f, 0.4f, 0.07f}, lean), kPaint);
  b.box(place({0, 0.63f, 0.53f}, {1.5f, 0.06f, 0.08f}, lean), kPaint);
  b.box(place({0, 0.44f, 0.56f}, {1.38f, 0.36f, 0.03f}, lean), kGlass);
  // The hard top with its windows.
  hardTop(b);
  mirrored(0.77f, 0.785f, {0.28f, 0.58f}, {-0.5f, 0.38f}, kGlass, b);
  mirrored(0.77f, 0.785f, {0.28f, 0.58f}, {-1.75f, -0.65f}, kGlass, b);
  b.block({-0.6f, 0.28f, -1.965f}, {0.6f, 0.58f, -1.95f}, kGlass);
  mirrored(0.8f, 0.92f, {0.32f, 0.44f}, {0.42f, 0.5f}, kTrim, b);  // mirrors
  // A lamp bar on the front of the roof.
  b.block({-0.62f, 0.67f, 0.3f}, {0.62f, 0.72f, 0.42f}, kTrim);
  for (int i = 0; i < 4; ++i) {
    const float x = -0.45f + 0.3f * static_cast<float>(i);
    b.block({x - 0.09f, 0.68f, 0.42f}, {x + 0.09f, 0.78f, 0.45f}, kLamp);
  }
}

}  // namespace

void jeep(MeshBuilder& b) {
  bodyShell(b);
  bumpers(b);
  front(b);
  back(b);
  cabin(b);
}

// Far away: the blocks of its outline, without lamps, grille, spare wheel and windows.
void farJeep(MeshBuilder& b) {
  bodyShell(b);
  bumpers(b);
  frontPanel(b);
  hardTop(b);
}

void wheel(MeshBuilder& b) {
  const glm::vec3 axle{0.0f, 0.0f, 90.0f};  // the cylinder's axis turned onto X
  b.cylinder(place({0, 0, 0}, {0.8f, 0.3f, 0.8f}, axle), kPaint, 20);
  // Tread blocks, so that a turning wheel looks like one.
  constexpr int kBlocks = 14;
  for (int i = 0; i < kBlocks; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kBlocks;
    const glm::vec3 at(0.0f, std::cos(a) * 0.4f, std::sin(a) * 0.4f);
    b.box(place(at, {0.28f, 0.05f, 0.1f}, {glm::degrees(a), 0, 0}), kRubber);
  }
  b.cylinder(place({0, 0, 0}, {0.5f, 0.32f, 0.5f}, axle), kSilver, 16);
  b.cylinder(place({0, 0, 0}, {0.16f, 0.36f, 0.16f}, axle), kTrim, 10);
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
    for (const float x : {-0.165f, 0.165f})
      b.box(place({x, std::cos(a) * 0.14f, std::sin(a) * 0.14f}, {0.02f, 0.2f, 0.05f},
                  {glm::degrees(a), 0, 0}),
            fixedColour(0.35f, 0.36f, 0.38f));
  }
}

// Far away: the tyre and its rim, with fewer sides.
void farWheel(MeshBuilder& b) {
  const glm::vec3 axle{0.0f, 0.0f, 90.0f};
  b.cylinder(place({0, 0, 0}, {0.8f, 0.3f, 0.8f}, axle), kPaint, 8);
  b.cylinder(place({0, 0, 0}, {0.5f, 0.32f, 0.5f}, axle), kSilver, 6);
}

}  // namespace platform::shell::shapes
