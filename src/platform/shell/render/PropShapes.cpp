// Props of the courses, in metres, standing on the origin and facing +Z.

#include "platform/shell/render/ShapeBuilders.h"

#include <cmath>

namespace platform::shell::shapes {

namespace {

const glm::vec4 kBark = fixedColour(0.36f, 0.24f, 0.14f);
const glm::vec4 kWhite = fixedColour(0.92f, 0.92f, 0.9f);
const glm::vec4 kBlack = fixedColour(0.06f, 0.06f, 0.07f);
const glm::vec4 kSteel = fixedColour(0.55f, 0.57f, 0.6f);

// A post from the ground up, `width` thick.
void pillar(MeshBuilder& b, float x, float height, float width, glm::vec4 colour) {
  b.block({x - width * 0.5f, 0.0f, -width * 0.5f}, {x + width * 0.5f, height, width * 0.5f},
          colour);
}

// A trunk of `trunkSides` and three tiers of needles of `tierSides`, each tier a little lighter
// than the one below.
void treeOf(MeshBuilder& b, int trunkSides, int tierSides) {
  // The parts overlap so that no gap shows: the trunk ends at 2.0, inside the first tier (1.4 to
  // 3.8), which the second (2.8 to 5.0) and the third (4.15 to 6.05) overlap in turn.
  b.cylinder(place({0, 1.0f, 0}, {0.45f, 2.0f, 0.45f}), kBark, trunkSides, 0.6f);
  b.cylinder(place({0, 2.6f, 0}, {3.2f, 2.4f, 3.2f}), tinted(0.85f, 0.85f, 0.85f), tierSides, 0.0f);
  b.cylinder(place({0, 3.9f, 0}, {2.5f, 2.2f, 2.5f}), tinted(0.95f, 0.95f, 0.95f), tierSides, 0.0f);
  b.cylinder(place({0, 5.1f, 0}, {1.7f, 1.9f, 1.7f}), kPaint, tierSides, 0.0f);
}

// Two lumps, cut into `rings` by `segments` facets each.
void rockOf(MeshBuilder& b, int rings, int segments) {
  // The fixed seeds give the same rock on each build. The near and far rocks share them, but a
  // lump's bumps also depend on its segments, so the two differ in outline.
  b.lump(place({0, 0.45f, 0}, {1.7f, 1.2f, 1.4f}, {0, 25, 0}), kPaint, 0.28f, 7u, rings, segments);
  b.lump(place({0.75f, 0.25f, 0.35f}, {0.8f, 0.6f, 0.7f}, {0, 70, 0}), tinted(0.9f, 0.9f, 0.9f),
         0.3f, 11u, rings, segments);
}

}  // namespace

void tree(MeshBuilder& b) {
  treeOf(b, 10, 12);
}

void rock(MeshBuilder& b) {
  rockOf(b, 6, 9);
}

void farTree(MeshBuilder& b) {
  treeOf(b, 4, 6);
}

void farRock(MeshBuilder& b) {
  rockOf(b, 4, 6);
}

void deer(MeshBuilder& b) {
  const glm::vec4 belly = tinted(1.15f, 1.1f, 1.0f);
  b.sphere(place({0, 1.05f, 0}, {0.5f, 0.55f, 1.25f}), kPaint, 8, 12);
  // Narrower and shorter than the body but set lower: its underside is at 0.76 against the body's
  // 0.775, so it shows only beneath. Its tint goes above 1 to come out lighter than the body.
  b.sphere(place({0, 0.95f, 0}, {0.42f, 0.38f, 1.0f}), belly, 6, 10);
  // A positive turn about X leans the top towards +Z, the way the deer faces.
  b.cylinder(place({0, 1.45f, 0.55f}, {0.2f, 0.7f, 0.24f}, {35, 0, 0}), kPaint, 8);
  b.sphere(place({0, 1.8f, 0.78f}, {0.24f, 0.24f, 0.42f}, {15, 0, 0}), kPaint, 8, 10);
  b.sphere(place({0, 1.72f, 0.98f}, {0.09f, 0.08f, 0.08f}), kBlack, 4, 6);
  for (const float side : {-1.0f, 1.0f}) {
    // Multiplying both the offset and the angle by side mirrors the part, so ears and antlers lean
    // outwards on either side.
    b.box(place({side * 0.13f, 1.97f, 0.7f}, {0.05f, 0.16f, 0.1f}, {0, 0, side * -30.0f}), kPaint);
    b.cylinder(place({side * 0.1f, 2.15f, 0.66f}, {0.04f, 0.4f, 0.04f}, {0, 0, side * -20.0f}),
               kBark, 5);
    b.cylinder(place({side * 0.2f, 2.3f, 0.62f}, {0.03f, 0.25f, 0.03f}, {0, 0, side * -55.0f}),
               kBark, 5);
    for (const float z : {-0.42f, 0.42f})
      b.cylinder(place({side * 0.15f, 0.42f, z}, {0.09f, 0.85f, 0.09f}), kPaint, 6, 0.7f);
  }
  b.sphere(place({0, 1.18f, -0.62f}, {0.14f, 0.18f, 0.1f}), kWhite, 4, 6);
}

void windmill(MeshBuilder& b) {
  b.cylinder(place({0, 5.0f, 0}, {2.4f, 10.0f, 2.4f}), kPaint, 16, 0.55f);
  b.box(place({0, 10.3f, 0.1f}, {1.5f, 1.0f, 2.0f}), tinted(0.8f, 0.8f, 0.8f));
  // Turned by 90 degrees, the cylinder's axis lies along Z, and the hub sticks out in front of the
  // box behind it.
  b.cylinder(place({0, 10.3f, 1.2f}, {0.5f, 0.4f, 0.5f}, {90, 0, 0}), kSteel, 10);
  for (int i = 0; i < 4; ++i) {
    const float angle = 45.0f + 90.0f * static_cast<float>(i);
    const float a = glm::radians(angle);
    // The angle runs clockwise from straight up as seen from the front, hence the sine for x and
    // the negative turn about Z below. Centred 2.4 from the hub and 4.4 long, a blade reaches from
    // 0.2 to 4.6.
    const glm::vec3 centre(std::sin(a) * 2.4f, 10.3f + std::cos(a) * 2.4f, 1.35f);
    b.box(place(centre, {0.55f, 4.4f, 0.06f}, {0, 0, -angle}), kWhite);
  }
  b.box(place({0, 0.9f, 1.22f}, {0.8f, 1.8f, 0.1f}, {-12, 0, 0}), fixedColour(0.3f, 0.2f, 0.12f));
}

void sign(MeshBuilder& b) {
  pillar(b, 0.0f, 2.2f, 0.1f, kSteel);
  b.box(place({0, 2.0f, 0.07f}, {1.7f, 1.0f, 0.06f}), kWhite);
  // Stands 0.02 in front of the white board, so the two faces do not flicker through each other,
  // and leaves a white border 0.075 wide.
  b.box(place({0, 2.0f, 0.09f}, {1.55f, 0.85f, 0.06f}), kPaint);
}

void post(MeshBuilder& b) {
  b.cylinder(place({0, 0.6f, 0}, {0.16f, 1.2f, 0.16f}), kPaint, 8);
  // Slightly thicker than the post, so that the band's surface lies outside the post's.
  b.cylinder(place({0, 1.0f, 0}, {0.17f, 0.14f, 0.17f}), kWhite, 8);
}

void arch(MeshBuilder& b) {
  constexpr float kRadius = 4.2f, kLegHeight = 2.2f, kThickness = 0.6f;
  for (const float x : {-kRadius, kRadius}) {
    b.block({x - kThickness * 0.5f, 0.0f, -0.35f}, {x + kThickness * 0.5f, kLegHeight, 0.35f},
            kPaint);
    b.block({x - 0.5f, 0.0f, -0.5f}, {x + 0.5f, 0.25f, 0.5f}, kSteel);
  }
  constexpr int kPieces = 12;
  for (int i = 0; i < kPieces; ++i) {
    // The half step puts each piece in the middle of its 15 degree share: the first at 7.5
    // degrees, the last at 172.5.
    const float a = 3.14159265f * (static_cast<float>(i) + 0.5f) / kPieces;
    const glm::vec3 centre(std::cos(a) * kRadius, kLegHeight + std::sin(a) * kRadius, 0.0f);
    // The chord of one share, about 1.10, plus 0.08 of overlap, as straight pieces would otherwise
    // leave wedges open on the outer side of the bend.
    const float length = 2.0f * kRadius * std::sin(3.14159265f / (2.0f * kPieces)) + 0.08f;
    const glm::vec4 colour = i % 2 ? kPaint : tinted(0.8f, 0.8f, 0.8f);
    // Turning by the same angle points a piece's X outwards from the centre and its Y, the long
    // side, along the curve.
    b.box(place(centre, {kThickness, length, 0.7f}, {0, 0, glm::degrees(a)}), colour);
  }
}

void gate(MeshBuilder& b) {
  constexpr float kHalfWidth = 5.0f, kHeight = 5.2f;
  for (const float x : {-kHalfWidth, kHalfWidth}) pillar(b, x, kHeight, 0.45f, kPaint);
  b.block({-kHalfWidth, kHeight - 1.3f, -0.12f}, {kHalfWidth, kHeight - 0.1f, 0.12f}, kPaint);
  // The chequered flag pattern on both faces of the banner.
  constexpr int kColumns = 16, kRows = 2;
  // The pattern stops 0.3 short of each pillar's middle: 9.4 shared by 16 columns gives cells
  // 0.5875 wide.
  const float cell = (2.0f * kHalfWidth - 0.6f) / kColumns;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      const float x0 = -kHalfWidth + 0.3f + cell * static_cast<float>(column);
      const float y0 = kHeight - 1.2f + 0.5f * static_cast<float>(row);
      const glm::vec4 colour = (row + column) % 2 ? kBlack : kWhite;
      // One block passes right through the banner and stands 0.02 proud of it on either side, so
      // it shows on both faces. The rows fill 4.0 to 5.0, leaving 0.1 of paint above and below.
      b.block({x0, y0, -0.14f}, {x0 + cell, y0 + 0.5f, 0.14f}, colour);
    }
}

}  // namespace platform::shell::shapes
