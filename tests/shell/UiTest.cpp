// The scene's UI as the window draws and clicks it: which elements, in which order, where on
// the screen, and which button a click or the gamepad reaches.

#include "platform/shell/ui/ButtonFocus.h"
#include "platform/shell/ui/ButtonPresses.h"
#include "platform/shell/ui/UiElements.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

json element(const std::string& name, std::array<float, 4> rect, json extra = json::array(),
             int layer = 0, std::array<float, 2> anchor = {0.5f, 0.5f}) {
  json components = json::array(
      {{{"type", "UILayout"}, {"fields", {{"rect", rect}, {"anchor", anchor}, {"layer", layer}}}}});
  for (const json& c : extra) components.push_back(c);
  return {{"name", name}, {"components", components}};
}

json button() {
  return {{"type", "Button"}};
}
json image() {
  return {{"type", "Image"}};
}

// Two buttons side by side, a lock over the right one, a panel on a higher layer first in the
// file, a hidden element and an element whose layout is switched off.
testing_support::TestAppOptions uiScene() {
  json hidden = element("Hidden", {0, 0, 100, 100}, json::array({image()}));
  hidden["active"] = false;
  json off = element("Off", {0, 0, 100, 100}, json::array({image(), {{"type", "UILayout"}}}));
  off["components"][0]["enabled"] = false;
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Ui", 0,
      json::array({element("Top", {0, 600, 1280, 120}, json::array({image()}), 2, {0.5f, 1.0f}),
                   element("Left", {100, 100, 200, 100}, json::array({button()})),
                   element("Right", {400, 100, 200, 100}, json::array({button()})),
                   element("Lock", {400, 100, 200, 100}, json::array({image(), button()})),
                   element("Below", {100, 400, 200, 100}, json::array({button()})), hidden, off}))};
  return o;
}

std::vector<std::string> names(const std::vector<UiElement>& elements) {
  std::vector<std::string> out;
  for (const UiElement& e : elements) out.push_back(e.object->name());
  return out;
}

class Ui : public ::testing::Test {
 protected:
  std::vector<UiElement> at(glm::vec2 screen) { return gatherUi(t_.scene(), screen); }
  testing_support::TestApp t_{uiScene()};
};

TEST_F(Ui, DrawsLiveElementsByLayerThenSceneOrder) {
  const auto elements = at({1280, 720});
  EXPECT_EQ(names(elements), (std::vector<std::string>{"Left", "Right", "Lock", "Below", "Top"}));
}

TEST_F(Ui, PlacesElementsByTheirLayoutOnAnyScreen) {
  // Twice as wide as the canvas is tall: the canvas is centred, the bottom panel sticks down.
  const auto elements = at({2560, 720});
  EXPECT_EQ(elements[0].rect, glm::vec4(740, 100, 200, 100));
  EXPECT_EQ(elements[4].rect, glm::vec4(640, 600, 1280, 120));
  const auto tall = at({640, 720});
  EXPECT_EQ(tall[4].rect, glm::vec4(0, 660, 640, 60));
}

TEST_F(Ui, TheTopmostButtonUnderThePointerTakesTheClick) {
  const auto elements = at({1280, 720});
  EXPECT_EQ(buttonAt(elements, {150, 150})->object->name(), "Left");
  EXPECT_EQ(buttonAt(elements, {450, 150})->object->name(), "Lock");
  EXPECT_EQ(buttonAt(elements, {350, 150}), nullptr);
}

TEST_F(Ui, AClickIsAPressAndAReleaseOnTheSameButton) {
  const auto elements = at({1280, 720});
  ButtonPresses presses;
  presses.down(-1, elements, {150, 150});
  EXPECT_EQ(presses.up(-1, elements, {160, 160}), t_.object("Left").get<Button>());
  presses.down(-1, elements, {150, 150});
  EXPECT_EQ(presses.up(-1, elements, {150, 450}), nullptr) << "released over another button";
  presses.down(3, elements, {150, 450});
  presses.down(4, elements, {150, 150});
  EXPECT_EQ(presses.up(3, elements, {150, 450}), t_.object("Below").get<Button>())
      << "each finger on its own";
  EXPECT_EQ(presses.up(9, elements, {150, 150}), nullptr);
}

TEST_F(Ui, TheGamepadMovesBetweenReachableButtons) {
  const auto elements = at({1280, 720});
  ButtonFocus focus;
  focus.refresh(elements);
  ASSERT_NE(focus.focused(elements), nullptr);
  EXPECT_EQ(focus.focused(elements)->object->name(), "Left") << "the first of the largest";
  focus.move(elements, {1, 0});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Lock")
      << "the button under the lock is out of reach";
  focus.move(elements, {1, 0});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Lock") << "nothing further right";
  focus.move(elements, {-1, 0});
  focus.move(elements, {0, 1});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Below");
  t_.object("Below").setActive(false);
  const auto fewer = at({1280, 720});
  focus.refresh(fewer);
  EXPECT_NE(focus.focused(fewer)->object->name(), "Below") << "a hidden button loses the focus";
}

}  // namespace
