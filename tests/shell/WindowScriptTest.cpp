// The game in its window, driven by a script that taps its buttons as a player would: the menu,
// the garage, the level panel, level 1's loading screen, a few seconds of driving in it and the
// pause panel. Each state
// is saved as a picture, which must not be blank and must show that state's controls where their
// layout puts them on a window of another shape than the reference canvas.

#include "WindowRun.h"
#include "platform/ui/UILayout.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using testing_support::json;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

struct Checked {
  std::string object;                       // hierarchy path
  std::string colourOf;                     // "Button", "Image" or "FillImage"
  std::vector<float> across{0.07f, 0.93f};  // where it is looked at, from its left to its right
};

struct State {
  std::string name;
  std::vector<std::string> getThere;  // console lines
  std::vector<Checked> shown;
  size_t leastColours = 200;  // fewer, and the picture looks blank
};

std::string frames(int count, double dt, const std::string& extra = "") {
  return R"({"cmd":"frame","count":)" + std::to_string(count) + R"(,"dt":)" + std::to_string(dt) +
         extra + "}";
}

std::string tap(const std::string& text) {
  return R"({"cmd":"tap","text":")" + text + R"("})";
}

// Waits of a few seconds, in long frames, also let the full-screen adverts of the flow close by
// themselves.
const std::vector<State> kStates = {
    {"menu",
     {frames(26, 0.25)},
     {{"Canvas/MainMenu/Play", "Button"},
      {"Canvas/MainMenu/Rate", "Button"},
      {"Canvas/MainMenu/Points", "Image"}}},
    {"garage",
     {tap("PLAY"), frames(20, 1.0 / 60)},
     {{"Canvas/Levels/Garage/Next", "Button"},
      {"Canvas/Levels/Garage/Back", "Button"},
      {"Canvas/Levels/Garage/PlaySelection/Jeep1/Race", "Button"}}},
    {"levels",
     {tap("RACE"), frames(26, 0.25)},
     {{"Canvas/Levels/LevelPanel/Page1/Level1", "Button"},
      {"Canvas/Levels/LevelPanel/Page1/Level6/Lock", "Image"},
      {"Canvas/Levels/LevelPanel/Page1/Page", "Button"}}},
    // Its backdrop hides the whole race being set up: only the bar and captions over it show.
    {"loading",
     {tap("1"), frames(4, 0.25)},
     {{"Canvas/Loading", "Image"}, {"Canvas/Loading/Bar", "FillImage", {0.07f}}},
     20},
    {"race",
     {frames(22, 0.25), frames(90, 1.0 / 30, R"(,"hold":["Up"])")},
     {{"Canvas/GameHUD/Pause", "Button"},
      {"Canvas/GameHUD/Camera", "Button"},
      {"Canvas/GameHUD/ClockBack", "Image"}}},
    {"pause",
     {tap("II"), frames(16, 0.25)},
     {{"Canvas/Pause", "Image"}, {"Canvas/Pause/Resume", "Button"}}},
};

using testing_support::Picture;

// A blank or failed frame has next to no distinct colours.
size_t distinctColours(const Picture& p) {
  std::set<uint32_t> seen;
  for (size_t i = 0; i + 2 < p.rgb.size(); i += 3 * 7)
    seen.insert(static_cast<uint32_t>(p.rgb[i]) << 16 | static_cast<uint32_t>(p.rgb[i + 1]) << 8 |
                p.rgb[i + 2]);
  return seen.size();
}

struct Element {
  glm::vec4 rect;
  glm::vec2 anchor;
  glm::vec4 colour;
};

glm::vec4 vec4Of(const json& j) {
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

class WindowScript : public ::testing::Test {
 protected:
  // Runs the script of every state; the replies of the layout queries are kept by object.
  void SetUp() override {
    std::ofstream script(dir_.path() / "script.txt");
    for (const State& s : kStates) {
      for (const std::string& line : s.getThere) script << line << '\n';
      script << R"({"cmd":"screenshot","file":")" << (dir_.path() / (s.name + ".png")).string()
             << "\"}\n";
      script << frames(1, 1.0 / 60) << '\n';
      for (const Checked& c : s.shown)
        for (const std::string& field :
             {std::string("UILayout.rect"), std::string("UILayout.anchor"), c.colourOf + ".color"})
          script << R"({"cmd":"get","path":"#)" << c.object << '.' << field << "\"}\n";
    }
    script.close();
    const auto out = dir_.path() / "out.txt";
    const std::string command =
        testing_support::offscreenGame(dir_.path() / "script.txt", dir_.path() / "data", kWidth,
                                       kHeight, "> '" + out.string() + "'");
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) replies_.push_back(json::parse(line));
  }

  // The layout and colour of each checked element, in the order the script asked for them.
  std::vector<Element> elements() const {
    std::vector<json> values;
    for (const json& r : replies_)
      if (r.contains("value")) values.push_back(r["value"]);
    std::vector<Element> out;
    for (size_t i = 0; i + 2 < values.size(); i += 3)
      out.push_back({vec4Of(values[i]),
                     {values[i + 1][0].get<float>(), values[i + 1][1].get<float>()},
                     vec4Of(values[i + 2])});
    return out;
  }

  testing_support::TempDir dir_;
  std::vector<json> replies_;
};

TEST_F(WindowScript, EveryStateShowsItsControlsWhereTheLayoutPutsThem) {
  for (const json& r : replies_) EXPECT_EQ(r["ok"], true) << r.dump();
  const std::vector<Element> layout = elements();
  size_t next = 0;
  for (const State& s : kStates) {
    const Picture picture = testing_support::loadPicture(dir_.path() / (s.name + ".png"));
    ASSERT_EQ(picture.width, kWidth) << s.name;
    ASSERT_EQ(picture.height, kHeight) << s.name;
    EXPECT_GT(distinctColours(picture), s.leastColours) << s.name << " looks blank";
    for (const Checked& c : s.shown) {
      ASSERT_LT(next, layout.size());
      const Element& e = layout[next++];
      platform::UILayout place;
      place.rect = e.rect;
      place.anchor = e.anchor;
      const glm::vec4 r = place.screenRect(kWidth, kHeight);
      // What shows through a translucent colour may move the pixel that far from it.
      const float tolerance = (1.0f - e.colour.a) * 255.0f + 26.0f;
      // Near the left and right ends, below the middle: clear of centred captions.
      for (const float u : c.across) {
        const int x = static_cast<int>(r.x + r.z * u);
        const int y = static_cast<int>(r.y + r.w * 0.6f);
        const glm::vec3 seen = picture.at(x, y);
        const glm::vec3 wanted = glm::vec3(e.colour) * 255.0f;
        const glm::vec3 off = glm::abs(seen - wanted);
        EXPECT_LE(std::max({off.r, off.g, off.b}), tolerance)
            << s.name << ": " << c.object << " at (" << x << ", " << y << ") shows (" << seen.r
            << ", " << seen.g << ", " << seen.b << "), its colour is (" << wanted.r << ", "
            << wanted.g << ", " << wanted.b << ")";
      }
    }
  }
}

// Without any display the game says how to use the console instead of opening an invisible
// window nobody can play in.
TEST(WindowProgram, WithoutADisplayExplainsTheConsole) {
  testing_support::TempDir dir;
  const auto err = dir.path() / "err.txt";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                              std::string(JEEP_BINARY) + "' --autopilot --data-dir '" +
                              (dir.path() / "data").string() + "' < /dev/null > '" +
                              (dir.path() / "out.txt").string() + "' 2> '" + err.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("no display"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("jeep --console"), std::string::npos) << text.str();
}

}  // namespace
