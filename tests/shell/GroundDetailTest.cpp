/*
 * Checks how coarsely a chunk of ground may be drawn, given where the eye is, the box the chunk
 * fills and how steep it is. Each test places an eye with eyeAt, and detailOf passes the chunk to
 * groundDetail, which answers with a separate level for x and for z. A higher level means coarser
 * ground. The tests share no state, so a case can be added or moved freely.
 */
#include "platform/shell/render/GroundDetail.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace platform::shell;

namespace {

constexpr float kPictureHeight = 720.0f;
constexpr glm::vec2 kCell{3.14f, 3.14f};

CameraView eyeAt(glm::vec3 position) {
  CameraView view;
  view.position = position;
  view.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
  return view;
}

// A chunk of gentle ground from `lo` to `hi`, or one as steep as its height allows.
struct Ground {
  glm::vec3 lo, hi;
  float steepestStep;
};

// Only the steepness is set on the chunk; its bounds go in as separate arguments and its other
// fields keep their defaults.
ChunkDetail detailOf(const CameraView& view, const Ground& g) {
  TerrainChunk chunk;
  chunk.steepestStep = g.steepestStep;
  return groundDetail(view, kPictureHeight, chunk, g.lo, g.hi, kCell);
}

}  // namespace

TEST(GroundDetail, FlatGroundIsCoarseAlongTheViewAndFineAcrossIt) {
  const CameraView eye = eyeAt({0.0f, 3.0f, 0.0f});
  struct Case {
    const char* what;
    Ground ground;
    ChunkDetail expected;
  };
  // The two 40 m rows mirror each other: ahead along z gives {0, 3} and ahead along x gives {3,
  // 0}, so swapped axes would show. Across the view the level climbs with distance, from 0 at 40 m
  // to 1 at 80 m and 2 at 200 m.
  const Case cases[] = {
      {"under the eye", {{-12, 0, -12}, {12, 0.5f, 12}, 0.05f}, {0, 0}},
      {"15 m ahead along z", {{-12, 0, 15}, {12, 0.5f, 40}, 0.05f}, {0, 1}},
      {"40 m ahead along z", {{-12, 0, 40}, {12, 0.5f, 65}, 0.05f}, {0, 3}},
      {"40 m ahead along x", {{40, 0, -12}, {65, 0.5f, 12}, 0.05f}, {3, 0}},
      {"80 m ahead along z", {{-12, 0, 80}, {12, 0.5f, 105}, 0.05f}, {1, 3}},
      {"200 m away, where the haze hides steps", {{-12, 0, 200}, {12, 0.5f, 225}, 0.05f}, {2, 3}},
  };
  for (const Case& c : cases) {
    const ChunkDetail d = detailOf(eye, c.ground);
    EXPECT_EQ(d.alongX, c.expected.alongX) << c.what;
    EXPECT_EQ(d.alongZ, c.expected.alongZ) << c.what;
  }
}

TEST(GroundDetail, ASlopeFacingTheEyeKeepsMoreDetailThanFlatGround) {
  const CameraView eye = eyeAt({0.0f, 3.0f, 0.0f});
  const ChunkDetail flat = detailOf(eye, {{-12, 0, 80}, {12, 0.5f, 105}, 0.05f});
  const ChunkDetail hill = detailOf(eye, {{-12, 0, 80}, {12, 12.0f, 105}, 1.5f});
  // The flat box is the 80 m row above, {1, 3}, so the hill must come out at 2 or less along z,
  // yet stay at 1 or more along x.
  EXPECT_LT(hill.alongZ, flat.alongZ);
  EXPECT_GE(hill.alongX, 1) << "no finer than its distance asks";
}

TEST(GroundDetail, SeenFromHighAboveTheGroundIsCoarseBothWays) {
  // Looking down on it from 300 m, its steps show a few pixels long in every direction.
  const ChunkDetail d =
      detailOf(eyeAt({0.0f, 300.0f, 0.0f}), {{-12, 0, -12}, {12, 0.5f, 12}, 0.05f});
  EXPECT_EQ(d.alongX, d.alongZ);
  EXPECT_GE(d.alongX, 2);
}
