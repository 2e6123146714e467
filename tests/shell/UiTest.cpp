// The scene's UI as the window draws and clicks it: which elements, in which order, where on
// the screen, and which button a click or the gamepad reaches.

#include "platform/shell/ui/ButtonFocus.h"
#include "platform/shell/ui/ButtonPresses.h"
#include "platform/shell/ui/UiPainter.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiHitTest.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

// The UILayout is always component 0 and the extra ones follow in order; uiScene() relies on that
// index to switch a layout off. The rect is x, y, width and height on the 1280 by 720 canvas.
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
json text() {
  return {{"type", "TextLabel"}, {"fields", {{"text", "caption"}}}};
}

// The icon lies 20 units inside the button on each side and is its child, so a press on the middle
// meets the icon first and must still count for the button.
json iconed() {
  json b = element("Iconed", {1100, 100, 100, 100}, json::array({button()}));
  b["children"] = json::array({element("Icon", {1120, 120, 60, 60}, json::array({image()}))});
  return b;
}

// Two buttons side by side, a lock over the right one, a panel on a higher layer first in the
// file, a hidden element and an element whose layout is switched off; further right a button
// under a sheet, one under a bare caption and one with an icon of its own.
testing_support::TestAppOptions uiScene() {
  json hidden = element("Hidden", {0, 0, 100, 100}, json::array({image()}));
  hidden["active"] = false;
  // A second UILayout follows the image, so the object still has a layout once the first is
  // switched off; it is expected to stay undrawn all the same.
  json off = element("Off", {0, 0, 100, 100}, json::array({image(), {{"type", "UILayout"}}}));
  off["components"][0]["enabled"] = false;
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Ui", 0,
      json::array({element("Top", {0, 600, 1280, 120}, json::array({image()}), 2, {0.5f, 1.0f}),
                   element("Left", {100, 100, 200, 100}, json::array({button()})),
                   element("Right", {400, 100, 200, 100}, json::array({button()})),
                   element("Lock", {400, 100, 200, 100}, json::array({image(), button()})),
                   element("Below", {100, 400, 200, 100}, json::array({button()})), hidden, off,
                   element("Sheeted", {700, 100, 100, 100}, json::array({button()})),
                   element("Sheet", {650, 50, 200, 200}, json::array({image()})),
                   element("Captioned", {900, 100, 100, 100}, json::array({button()})),
                   element("Caption", {900, 100, 100, 100}, json::array({text()})), iconed()}))};
  return o;
}

std::vector<std::string> names(const std::vector<UiElement>& elements) {
  std::vector<std::string> out;
  for (const UiElement& e : elements) out.push_back(e.object->name());
  return out;
}

// gtest builds a new fixture for each test, so an object deactivated in one test is active again
// in the next. The gathered elements point at objects of the scene in t_ and must not be used
// after it is gone.
class Ui : public ::testing::Test {
 protected:
  std::vector<UiElement> at(glm::vec2 screen) { return gatherUi(t_.scene(), screen); }
  testing_support::TestApp t_{uiScene()};
};

// Top is first in the file but last here, because of its layer 2. The others share layer 0 and
// keep the order of the file, with Icon right after its parent.
TEST_F(Ui, DrawsLiveElementsByLayerThenSceneOrder) {
  const auto elements = at({1280, 720});
  EXPECT_EQ(names(elements),
            (std::vector<std::string>{"Left", "Right", "Lock", "Below", "Sheeted", "Sheet",
                                      "Captioned", "Caption", "Iconed", "Icon", "Top"}));
}

TEST_F(Ui, PlacesElementsByTheirLayoutOnAnyScreen) {
  // Twice as wide as the canvas is tall: the canvas is centred, the bottom panel sticks down.
  const auto elements = at({2560, 720});
  // The height fits at scale 1, which leaves (2560 - 1280) / 2 = 640 on the left: Left's x of 100
  // becomes 740.
  EXPECT_EQ(elements[0].rect, glm::vec4(740, 100, 200, 100));
  EXPECT_EQ(elements.back().rect, glm::vec4(640, 600, 1280, 120));
  // Now the width sets the scale, 640 / 1280 = 0.5, so the canvas is 360 high and 360 is left
  // over. The anchor's y of 1 puts all of that above the panel: 600 * 0.5 + 360 = 660.
  const auto tall = at({640, 720});
  EXPECT_EQ(tall.back().rect, glm::vec4(0, 660, 640, 60));
}

// A plain fit would leave bars: on 1024 by 768 the scale is 0.8 and the canvas 576 high, which
// leaves 96 above and below. An element that reaches all four edges of the canvas must fill the
// screen instead, while one that is a single unit short keeps the bars.
TEST(UiBackdrop, AnElementCoveringTheCanvasCoversScreensOfAnyShape) {
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Backdrops", 0,
      json::array({element("Backdrop", {0, 0, 1280, 720}, json::array({image()})),
                   element("Oversized", {-10, -10, 1300, 740}, json::array({image()})),
                   element("AlmostAll", {0, 0, 1280, 719}, json::array({image()}))}))};
  testing_support::TestApp t(o);
  for (const glm::vec2 screen :
       {glm::vec2(1024, 768), glm::vec2(1400, 600), glm::vec2(1280, 720)}) {
    const auto elements = gatherUi(t.scene(), screen);
    // A wrong count stops the test here, before the elements are indexed.
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].rect, glm::vec4(0, 0, screen.x, screen.y));
    EXPECT_EQ(elements[1].rect, glm::vec4(0, 0, screen.x, screen.y));
  }
  // Short of the whole canvas it is placed as any element: centred, bars beside it.
  EXPECT_EQ(gatherUi(t.scene(), {1024, 768})[2].rect, glm::vec4(0, 96, 1024, 575.2f));
}

// A backdrop that hides the whole screen lets the window skip what lies under it; anything
// that lets a pixel through must not count.
TEST(UiBackdrop, OnlyAnOpaquePlainRectangleOverTheWholeScreenHidesIt) {
  const auto imageWith = [](json fields) { return json{{"type", "Image"}, {"fields", fields}}; };
  const json opaque = {{"color", {0.1, 0.2, 0.3, 1.0}}};
  // Only Plain and Oversized hide the screen. Each of the other rows breaks a condition for that,
  // some by very little: an alpha of 0.99, or a height of 719 instead of 720.
  const struct {
    const char* name;
    std::array<float, 4> rect;
    json components;
    bool hides;
  } cases[] = {
      {"Plain", {0, 0, 1280, 720}, json::array({imageWith(opaque)}), true},
      {"Oversized", {-10, -10, 1300, 740}, json::array({imageWith(opaque)}), true},
      {"SeeThrough",
       {0, 0, 1280, 720},
       json::array({imageWith({{"color", {0, 0, 0, 0.99}}})}),
       false},
      {"Rounded",
       {0, 0, 1280, 720},
       json::array({imageWith({{"color", {0, 0, 0, 1}}, {"rounding", 4.0}})}),
       false},
      {"Round",
       {0, 0, 1280, 720},
       json::array({imageWith({{"color", {0, 0, 0, 1}}, {"shape", "circle"}})}),
       false},
      {"Bordered",
       {0, 0, 1280, 720},
       json::array({imageWith({{"color", {0, 0, 0, 1}}, {"borderColor", {1, 1, 1, 1}}})}),
       false},
      {"Captioned", {0, 0, 1280, 720}, json::array({imageWith(opaque), text()}), false},
      {"AButton", {0, 0, 1280, 720}, json::array({imageWith(opaque), button()}), false},
      {"Short", {0, 0, 1280, 719}, json::array({imageWith(opaque)}), false},
      {"NoImage", {0, 0, 1280, 720}, json::array({text()}), false},
  };
  json elements = json::array();
  // All the rows go into one scene on the same layer, so gathering keeps their order and
  // gathered[i] belongs to cases[i].
  for (const auto& c : cases) elements.push_back(element(c.name, c.rect, c.components));
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc("Backdrops", 0, elements)};
  testing_support::TestApp t(o);
  // The second screen is wider than the canvas: at scale 1.5 the canvas spans 1920 of the 2400, so
  // a backdrop counts only if it is stretched over the 240 left on either side.
  for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(2400, 1080)}) {
    const auto gathered = gatherUi(t.scene(), screen);
    ASSERT_EQ(gathered.size(), std::size(cases));
    for (size_t i = 0; i < gathered.size(); ++i)
      EXPECT_EQ(isScreenBackdrop(gathered[i], screen), cases[i].hides)
          << cases[i].name << " on " << screen.x << "x" << screen.y;
  }
}

// A null from buttonAt() becomes a word, so a failed check prints something readable and no caller
// has to test the pointer.
std::string pressedAt(const std::vector<UiElement>& elements, glm::vec2 point) {
  const UiElement* e = buttonAt(elements, point);
  return e ? e->object->name() : "nothing";
}

// Lock and Right share a rect, and Lock wins by coming later. Sheet has no button but still stops
// the press, while Caption is only text and does not. The point (350, 150) falls in the gap
// between Left, which ends at x 300, and Right, which starts at 400.
TEST_F(Ui, TheTopmostControlUnderThePointerTakesThePress) {
  const auto elements = at({1280, 720});
  EXPECT_EQ(pressedAt(elements, {150, 150}), "Left");
  EXPECT_EQ(pressedAt(elements, {450, 150}), "Lock");
  EXPECT_EQ(pressedAt(elements, {350, 150}), "nothing");
  EXPECT_EQ(pressedAt(elements, {750, 150}), "nothing") << "a sheet over a button covers it";
  // A null from buttonAt() looks the same over empty space and over a covered button; controlAt()
  // tells them apart by giving the element on top.
  EXPECT_EQ(controlAt(elements, {750, 150})->object->name(), "Sheet");
  EXPECT_EQ(pressedAt(elements, {950, 150}), "Captioned") << "text lets the touch through";
  EXPECT_EQ(pressedAt(elements, {1150, 150}), "Iconed") << "a button's own icon is the button";
}

// A press is kept by pointer id until its release. The release may be at another point, as (160,
// 160) is here, as long as the same button is under it.
TEST_F(Ui, AClickIsAPressAndAReleaseOnTheSameButton) {
  const auto elements = at({1280, 720});
  ButtonPresses presses;
  presses.down(-1, elements, {150, 150});
  EXPECT_EQ(presses.up(-1, elements, {160, 160})->object, &t_.object("Left"));
  presses.down(-1, elements, {150, 150});
  EXPECT_EQ(presses.up(-1, elements, {150, 450}), nullptr) << "released over another button";
  presses.down(3, elements, {150, 450});
  // Pointer 4 goes down on Left while 3 is still held, so a single shared press would have
  // forgotten Below by the time 3 is released.
  presses.down(4, elements, {150, 150});
  EXPECT_EQ(presses.up(3, elements, {150, 450})->object, &t_.object("Below"))
      << "each finger on its own";
  // Id 9 never went down, so its release over Left is no click.
  EXPECT_EQ(presses.up(9, elements, {150, 150}), nullptr);
}

// Left, Lock and Below are all 200 by 100, so the order of the scene settles which gets the focus
// first. Captioned and Iconed, half as wide, follow to the right in the same row as Left and Lock.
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
  EXPECT_EQ(focus.focused(elements)->object->name(), "Captioned")
      << "the button under the sheet is out of reach too";
  focus.move(elements, {1, 0});
  focus.move(elements, {1, 0});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Iconed") << "nothing further right";
  // Three steps lead back from Iconed through Captioned and Lock to Left, passing over the covered
  // buttons again.
  for (int i = 0; i < 3; ++i) focus.move(elements, {-1, 0});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Left");
  // Screen y grows downwards, so {0, 1} leads from Left at y 100 to Below at y 400.
  focus.move(elements, {0, 1});
  EXPECT_EQ(focus.focused(elements)->object->name(), "Below");
  t_.object("Below").setActive(false);
  // The earlier list was gathered while Below was active and still holds it, so the UI is gathered
  // anew before refresh() can notice that the focused button is gone.
  const auto fewer = at({1280, 720});
  focus.refresh(fewer);
  EXPECT_NE(focus.focused(fewer)->object->name(), "Below") << "a hidden button loses the focus";
}

}  // namespace
