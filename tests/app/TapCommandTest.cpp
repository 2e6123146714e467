// tap: a press on a UI button as a touch at its centre, landing in the next frame, and the
// refusals for buttons that a touch could not press.

#include "ConsoleFixture.h"

#include <gtest/gtest.h>

namespace console_test {
namespace {

// The layout is appended last, so a Button passed in first stays at index 0, which tapScene relies
// on when it disables one.
json ui(const std::string& name, std::array<float, 4> rect, json components) {
  components.push_back({{"type", "UILayout"}, {"fields", {{"rect", rect}}}});
  return {{"name", name}, {"components", components}};
}

// The onClick is set last and replaces one given in the fields, so a press is counted on Counter
// whatever the caller passes.
json button(const std::string& text, json fields = json::object()) {
  fields["onClick"] = {{"object", "Counter"}, {"component", "Probe"}, {"op", "Bump"}};
  return json::array({{{"type", "Button"}, {"fields", fields}},
                      {{"type", "TextLabel"}, {"fields", {{"text", text}}}}});
}

// Every button bumps the counter. A hidden button named like a visible one comes first; one
// button carries its caption on a child; one lies under a sheet drawn after it.
json tapScene() {
  json ghost = ui("Ghost", {100, 500, 200, 80}, button("GO"));
  ghost["active"] = false;
  // Start's own label is empty, so a search for "START" can succeed only through its child.
  json start = ui("Start", {100, 300, 200, 80}, button(""));
  start["children"] =
      json::array({ui("Caption", {100, 300, 200, 80},
                      json::array({{{"type", "TextLabel"}, {"fields", {{"text", "START"}}}}}))});
  json off = ui("Off", {400, 300, 200, 80}, button("OFF"));
  // Index 0 is the Button. Its label stays enabled, so "OFF" is still found by text and the
  // refusal concerns the button.
  off["components"][0]["enabled"] = false;
  // The order of the children carries meaning: Ghost precedes Go, so a search that ignored
  // visibility would stop at the wrong "GO", and Sheet follows Covered, so it is drawn on top and
  // takes the touch.
  json canvas = {{"name", "Canvas"},
                 {"children",
                  {ghost, ui("Go", {100, 100, 200, 80}, button("GO")), start,
                   ui("Greyed", {400, 100, 200, 80}, button("GREY", {{"interactable", false}})),
                   off, ui("Covered", {700, 100, 200, 80}, button("UNDER")),
                   ui("Sheet", {650, 50, 300, 200}, json::array({{{"type", "Image"}}}))}}};
  return testing_support::sceneDoc(
      "Taps", 0,
      json::array({{{"name", "Counter"}, {"components", {{{"type", "Probe"}}}}}, canvas}));
}

class TapCommand : public ::testing::Test {
 protected:
  // The default initialiser of console_ has run before this body, so the frame can already be
  // sent. Each test thus begins after one frame.
  TapCommand() { frame(); }

  json send(const json& request) { return console_.send(request); }
  json tap(const std::string& key, const std::string& value) {
    return send({{"cmd", "tap"}, {key, value}});
  }
  void frame() { send({{"cmd", "frame"}}); }
  json presses() { return console_.get("#Counter.Probe.count"); }

  Console console_{{tapScene()}, "Taps"};
};

// A tap is queued, not carried out: the reply only confirms that it was accepted. Both queued taps
// are used up by the next frame, so the one after adds nothing.
TEST_F(TapCommand, PressesTheButtonInTheNextFrame) {
  EXPECT_EQ(tap("path", "#Canvas/Go"), json({{"ok", true}, {"object", "Canvas/Go"}}));
  EXPECT_EQ(tap("path", "#Canvas/Go"), json({{"ok", true}, {"object", "Canvas/Go"}}));
  EXPECT_EQ(presses(), 0) << "nothing before the frame";
  frame();
  EXPECT_EQ(presses(), 2) << "both taps land in the one frame";
  frame();
  EXPECT_EQ(presses(), 2) << "a tap lands once";
}

TEST_F(TapCommand, FindsTheButtonByTheFirstVisibleLabelOnItOrUnderIt) {
  EXPECT_EQ(tap("text", "GO")["object"], "Canvas/Go") << "the hidden twin is passed over";
  EXPECT_EQ(tap("text", "START")["object"], "Canvas/Start");
  frame();
  EXPECT_EQ(presses(), 2);
}

// The cover check is made again when the tap lands. The reply to the tap was ok, yet the sheet has
// grown over the button by the time the frame runs, so the count stays at 0.
TEST_F(TapCommand, ATapLandsOnlyOnTheButtonStillThere) {
  ASSERT_EQ(tap("text", "GO")["ok"], true);
  send({{"cmd", "set"}, {"path", "#Canvas/Sheet.UILayout.rect"}, {"value", {0, 0, 1280, 720}}});
  frame();
  EXPECT_EQ(presses(), 0) << "the sheet came over it before the frame";
}

TEST_F(TapCommand, RefusesWhatATouchCouldNotPress) {
  // The second member is a part of the expected error, not the whole of it. The rows include a
  // label in the wrong case, since the search distinguishes "go" from "GO", and requests with both
  // keys or neither.
  const std::vector<std::pair<json, std::string>> cases = {
      {{{"path", "#Canvas/Ghost"}}, "Canvas/Ghost is hidden (not active in hierarchy)"},
      {{{"path", "#Canvas/Greyed"}}, "Canvas/Greyed is not interactable"},
      {{{"path", "#Canvas/Covered"}}, "Canvas/Covered is covered at its centre by Canvas/Sheet"},
      {{{"text", "UNDER"}}, "Canvas/Covered is covered at its centre by Canvas/Sheet"},
      {{{"path", "#Canvas/Off"}}, "the Button of Canvas/Off is not enabled"},
      {{{"path", "#Counter"}}, "Counter has no Button"},
      {{{"path", "#Canvas/Nowhere"}}, "Nowhere"},
      {{{"text", "OFF"}}, "the Button of Canvas/Off is not enabled"},
      {{{"text", "go"}}, "no visible label \"go\""},
      {{{"path", "#Canvas/Go"}, {"text", "GO"}}, "either \"path\" or \"text\""},
      {json::object(), "either \"path\" or \"text\""},
      {{{"text", 5}}, "text"},
  };
  for (const auto& [args, reason] : cases) {
    json request = args;
    request["cmd"] = "tap";
    const json reply = send(request);
    EXPECT_EQ(reply["ok"], false) << request.dump();
    EXPECT_NE(reply.value("error", "").find(reason), std::string::npos)
        << request.dump() << " -> " << reply.dump();
  }
  // Taps take effect in a frame, so one must run before a count of 0 proves that the refused ones
  // were not queued.
  frame();
  EXPECT_EQ(presses(), 0) << "a refused tap presses nothing";
}

}  // namespace
}  // namespace console_test
