// The sky as the window draws it, looked at through a camera that faces the sun: its disc shows
// where the sun is, and its glow fades out into the sky's gradient without a step anywhere,
// whichever parts of the dome are shaded with it and which without.

#include "WindowRun.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

using testing_support::json;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A sun 55 degrees up, and an eye looking straight at it with a wide view, so that the glow's
// whole reach round it is in the picture.
json sunAndEye() {
  json sun = {{"name", "Sun"},
              {"rotation", {55, 30, 0}},
              {"components", {{{"type", "Light"}, {"fields", {{"kind", "directional"}}}}}}};
  json eye = {
      {"name", "Eye"},
      {"position", {0, 2, 0}},
      {"rotation", {-55, 210, 0}},
      {"components", {{{"type", "Camera"}, {"fields", {{"depth", 1}, {"fieldOfView", 90}}}}}}};
  return json::array({sun, eye});
}

float largestStep(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = glm::abs(a - b);
  return std::max({d.r, d.g, d.b});
}

TEST(SkyPicture, TheSunsGlowFadesWithoutAStep) {
  testing_support::TempDir dir;
  const auto scenes = dir.path() / "assets" / "scenes";
  std::filesystem::create_directories(scenes);
  std::ofstream(scenes / "sky.json") << testing_support::sceneDoc("Sky", 0, sunAndEye()).dump();
  const auto shot = dir.path() / "sky.png";
  std::ofstream(dir.path() / "script.txt")
      << R"({"cmd":"frame","count":2})" << '\n'
      << R"({"cmd":"screenshot","file":")" << shot.string() << "\"}\n"
      << R"({"cmd":"frame"})" << '\n';
  const std::string command = testing_support::offscreenGame(
      dir.path() / "script.txt", dir.path() / "data", kWidth, kHeight,
      "--assets '" + (dir.path() / "assets").string() + "' > /dev/null");
  ASSERT_EQ(std::system(command.c_str()), 0);
  const testing_support::Picture sky = testing_support::loadPicture(shot);
  ASSERT_EQ(sky.width, kWidth);
  ASSERT_EQ(sky.height, kHeight);

  const glm::vec3 middle = sky.at(kWidth / 2, kHeight / 2);
  EXPECT_GE(std::min({middle.r, middle.g, middle.b}), 235.0f) << "the sun's disc is in the middle";
  // Outside the disc, whose edge is steep, neighbouring pixels differ by a shade or two.
  constexpr float kDisc = 45.0f;  // pixels: 8.5 degrees in this view
  float steepest = 0.0f;
  int atX = 0, atY = 0;
  for (int y = 0; y + 1 < kHeight; ++y)
    for (int x = 0; x + 1 < kWidth; ++x) {
      if (glm::length(glm::vec2(x - kWidth / 2, y - kHeight / 2)) < kDisc) continue;
      const float step = std::max(largestStep(sky.at(x, y), sky.at(x + 1, y)),
                                  largestStep(sky.at(x, y), sky.at(x, y + 1)));
      if (step > steepest) {
        steepest = step;
        atX = x;
        atY = y;
      }
    }
  EXPECT_LE(steepest, 3.0f) << "a step at (" << atX << ", " << atY << ")";
}

}  // namespace
