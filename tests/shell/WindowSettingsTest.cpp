// The window's remembered size and full-screen choice.

#include "platform/shell/window/CanvasPixels.h"
#include "platform/shell/window/WindowSettings.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using platform::shell::WindowSettings;

struct Case {
  std::string text;
  glm::ivec2 size;
  bool fullscreen;
};

TEST(WindowSettings, ReadsWhatIsSoundAndDefaultsTheRest) {
  // Each field is judged on its own: a lone width of 1024 is kept beside the default height of
  // 720. Numbers out of range, fractions and values of the wrong type fall back, and text that is
  // no JSON object gives all the defaults.
  const std::vector<Case> cases = {
      {R"({"width": 1600, "height": 900, "fullscreen": true})", {1600, 900}, true},
      {R"({"width": 1024})", {1024, 720}, false},
      {R"({"width": 10, "height": 99999, "fullscreen": "yes"})", {1280, 720}, false},
      {R"({"width": 800.5, "height": -600})", {1280, 720}, false},
      {R"([1600, 900])", {1280, 720}, false},
      {"{\"width\": 16", {1280, 720}, false},
      {"", {1280, 720}, false},
  };
  for (const Case& c : cases) {
    const WindowSettings s = WindowSettings::parse(c.text);
    EXPECT_EQ(s.size, c.size) << c.text;
    EXPECT_EQ(s.fullscreen, c.fullscreen) << c.text;
  }
}

TEST(WindowSettings, ComeBackNextLaunchFromTheDataDirectory) {
  testing_support::TempDir dir;
  // The test never creates this directory, so load has to cope without it and save has to make it.
  const auto data = dir.path() / "fresh";
  EXPECT_EQ(WindowSettings::load(data).size, glm::ivec2(1280, 720)) << "nothing saved yet";
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  ASSERT_TRUE((WindowSettings{{1440, 810}, true}.save(data)));
  const WindowSettings back = WindowSettings::load(data);
  EXPECT_EQ(back.size, glm::ivec2(1440, 810));
  EXPECT_TRUE(back.fullscreen);
}

}  // namespace

namespace {

struct CanvasCase {
  glm::vec2 css;
  float ratio;
  glm::ivec2 pixels;
};

TEST(CanvasPixels, FollowThePixelRatioUpToItsCapsAndNeverVanish) {
  using platform::shell::canvasPixels;
  // For the phone, 844 * 2 = 1688 and 390 * 2 = 780. The large screen would need 3840 by 2160 and
  // is shrunk with its 16:9 shape kept. A ratio of zero or NaN acts as 1, and an empty canvas
  // still gets 2 by 2 pixels.
  const std::vector<CanvasCase> cases = {
      {{1280, 720}, 1.0f, {1280, 720}},
      {{640, 360}, 2.0f, {1280, 720}},
      {{844, 390}, 3.0f, {1688, 780}},    // a phone: the ratio held at 2
      {{1920, 1080}, 2.0f, {1600, 900}},  // a large screen: held to the pixel budget
      {{1280, 720}, 0.0f, {1280, 720}},
      {{1280, 720}, std::nanf(""), {1280, 720}},
      {{0, 0}, 3.0f, {2, 2}},
  };
  for (const CanvasCase& c : cases)
    EXPECT_EQ(canvasPixels(c.css, c.ratio), c.pixels)
        << c.css.x << "x" << c.css.y << " @" << c.ratio;
}

}  // namespace
