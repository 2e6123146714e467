// Scene files: prefabs with overrides, hierarchy paths, references and button bindings, and
// a clear error (file, JSON pointer, message) for every kind of mistake.

#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace platform;
using testing_support::json;
using testing_support::sceneDoc;
using testing_support::TestApp;
using testing_support::TestAppOptions;

// Holds one field for each kind of value these tests set from a scene: an object reference, a list
// of them, a component reference and a number, along with a read-only counter and an operation for
// buttons.
class Wiring : public Component {
 public:
  ObjectRef target;
  std::vector<ObjectRef> list;
  CompRef<TextLabel> label;
  int32_t clicks = 0;
  float speed = 0.0f;
  void Click() { ++clicks; }
};

// The names given here appear in error messages and JSON pointers. "clicks" is registered as
// read-only, so a scene that sets it is refused with "cannot be set".
void registerWiring(Registry& r) {
  r.add<Wiring>("Wiring")
      .field("target", &Wiring::target)
      .field("list", &Wiring::list)
      .field("label", &Wiring::label)
      .field("speed", &Wiring::speed)
      .readOnly("clicks", &Wiring::clicks)
      .op<&Wiring::Click>("Click");
}

// Builds a single scene with build index 0, so a mistake in the objects makes the TestApp
// constructor throw SceneLoadFailed.
TestAppOptions options(json objects, json prefabs = json::object()) {
  TestAppOptions o;
  o.scenes = {sceneDoc("Main", 0, std::move(objects), std::move(prefabs))};
  o.types = registerWiring;
  return o;
}

// "./Post" is relative to the object holding the component, so each instance points at its own
// Post. The speed of 1.0 is the value an instance keeps unless it sets its own.
const json kGatePrefab = {
    {"name", "Gate"},
    {"tag", "Gate"},
    {"components", {{{"type", "Wiring"}, {"fields", {{"target", "./Post"}, {"speed", 1.0}}}}}},
    {"children",
     {{{"name", "Post"}, {"position", {0, 2, 0}}}, {{"name", "Flag"}, {"active", true}}}}};

TEST(SceneFile, PrefabsWithOverridesAndRelativeReferences) {
  TestApp t(options(
      json::array(
          {{{"name", "Track"},
            {"children",
             {{{"prefab", "Gate"}, {"name", "G1"}, {"position", {10, 0, 0}}},
              {{"prefab", "Gate"},
               {"name", "G2"},
               {"components",
                {{{"type", "Wiring"},
                  {"fields", {{"speed", 5.0}, {"list", {"../G1", ".", "Track/G1/Post"}}}}}}},
               {"overrides", {{"Flag", {{"active", false}}}}},
               {"children", {{{"name", "Extra"}}}}}}}}}),
      {{"Gate", kGatePrefab}}));
  SceneObject& g1 = t.object("Track/G1");
  SceneObject& g2 = t.object("Track/G2");
  EXPECT_EQ(g1.tag(), "Gate");
  EXPECT_EQ(g1.position(), glm::vec3(10, 0, 0));
  // Post sits at (0, 2, 0) in the prefab and G1 at (10, 0, 0), which add up to (10, 2, 0).
  EXPECT_EQ(t.object("G1/Post").position(), glm::vec3(10, 2, 0))
      << "world position through the parent";
  auto* w1 = g1.get<Wiring>();
  auto* w2 = g2.get<Wiring>();
  ASSERT_NE(w2, nullptr);
  EXPECT_EQ(g2.components().size(), 1u) << "the instance's component merges into the prefab's";
  EXPECT_EQ(w1->speed, 1.0f);
  // Merging works field by field: G2 replaces the speed and adds a list, but keeps the prefab's
  // target, as checked below.
  EXPECT_EQ(w2->speed, 5.0f);
  EXPECT_EQ(w1->target.get(), &t.object("G1/Post"));
  EXPECT_EQ(w2->target.get(), &t.object("G2/Post")) << "relative paths resolve per instance";
  // Must hold before the elements are indexed. The list covers three forms of path: "../G1" goes
  // through the parent, "." is the object itself, and "Track/G1/Post" starts at the root of the
  // scene.
  ASSERT_EQ(w2->list.size(), 3u);
  EXPECT_EQ(w2->list[0].get(), &g1);
  EXPECT_EQ(w2->list[1].get(), &g2);
  EXPECT_EQ(w2->list[2].get(), &t.object("G1/Post"));
  // The override on G2 leaves the prefab's other instance as it was.
  EXPECT_TRUE(t.object("G1/Flag").activeSelf());
  EXPECT_FALSE(t.object("G2/Flag").activeSelf());
  EXPECT_NE(g2.child("Extra"), nullptr);
}

TEST(SceneFile, ButtonsCallTheirOperationByName) {
  TestApp t(options(json::array(
      {{{"name", "Logic"}, {"components", {{{"type", "Wiring"}}}}},
       {{"name", "Play"},
        {"components",
         {{{"type", "Button"},
           {"fields",
            {{"onClick", {{"object", "Logic"}, {"component", "Wiring"}, {"op", "Click"}}}}}},
          {{"type", "UILayout"},
           {"fields", {{"rect", {100, 50, 200, 60}}, {"anchor", {0.5, 1.0}}}}}}}}})));
  auto* button = t.object("Play").get<Button>();
  // click() reports whether the button acted, so the test needs no pointer input or drawing.
  EXPECT_TRUE(button->click());
  t.object("Play").setActive(false);
  EXPECT_FALSE(button->click()) << "an inactive button does nothing";
  // One click from two attempts: the refused click must not reach the operation either.
  EXPECT_EQ(t.object("Logic").get<Wiring>()->clicks, 1);
}

// One mistake and the error it must produce. The pointer is compared exactly, while the message
// need only contain the given text, so wording around it may change.
struct BadCase {
  const char* what;
  json objects;
  std::string pointer;
  std::string message;
};

class BadSceneFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSceneFile, IsRefusedWithPointerAndMessage) {
  const BadCase& c = GetParam();
  try {
    // The Gate prefab is present in each case, so the override cases have something to override,
    // and the "unknown prefab" case fails on its name and not for lack of prefabs.
    TestApp t(options(c.objects, {{"Gate", kGatePrefab}}));
    // Reached when the constructor does not throw. FAIL() records the failure and returns, so it
    // does not end up in the catch below.
    FAIL() << "loaded a bad scene: " << c.what;
  } catch (const SceneLoadFailed& e) {
    ASSERT_FALSE(e.errors().empty());
    // Just the first error is compared, so a case that breaks several rules has to list the one
    // reported first.
    const auto& first = e.errors().front();
    EXPECT_EQ(first.pointer, c.pointer) << e.what();
    EXPECT_NE(first.message.find(c.message), std::string::npos) << e.what();
    EXPECT_NE(first.file.find("scene0.json"), std::string::npos);
  }
}

// Returns an array holding one component object, which is why the pointers in the table say
// /components/0.
const json comp(json fields) {
  return {{{"type", "Wiring"}, {"fields", fields}}};
}

// Pointers name the deepest value at fault, counting array elements from 0: in the list {"A", 4}
// the path "A" resolves, so the error is at list/1. Mistakes in an override are reported under the
// instance's overrides, not inside the prefab. The layer 4294967296 is 2 to the power 32, one more
// than even an unsigned 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadSceneFile,
    ::testing::Values(
        BadCase{"no name", json::array({{{"tag", "X"}}}), "/objects/0/name", "needs a name"},
        BadCase{"unknown key", json::array({{{"name", "A"}, {"colour", 1}}}), "/objects/0/colour",
                "unknown key"},
        BadCase{"unknown type",
                json::array({{{"name", "A"}, {"components", {{{"type", "Nope"}}}}}}),
                "/objects/0/components/0/type", "unknown component type \"Nope\""},
        BadCase{"unknown field",
                json::array({{{"name", "A"}, {"components", comp({{"sped", 1}})}}}),
                "/objects/0/components/0/fields/sped", "Wiring has no field \"sped\""},
        BadCase{"wrong type",
                json::array({{{"name", "A"}, {"components", comp({{"speed", "fast"}})}}}),
                "/objects/0/components/0/fields/speed", "expected a number"},
        BadCase{"private field",
                json::array({{{"name", "A"}, {"components", comp({{"clicks", 3}})}}}),
                "/objects/0/components/0/fields/clicks", "cannot be set"},
        BadCase{"reference to nothing",
                json::array({{{"name", "A"}, {"components", comp({{"target", "B/C"}})}}}),
                "/objects/0/components/0/fields/target", "no object at \"B/C\""},
        BadCase{"bad list element",
                json::array({{{"name", "A"}, {"components", comp({{"list", {"A", 4}}})}}}),
                "/objects/0/components/0/fields/list/1", "expected a hierarchy path"},
        BadCase{"component missing",
                json::array({{{"name", "A"}, {"components", comp({{"label", "A"}})}}}),
                "/objects/0/components/0/fields/label", "has no TextLabel"},
        BadCase{
            "unknown operation",
            json::array({{{"name", "A"},
                          {"components",
                           {{{"type", "Button"},
                             {"fields",
                              {{"onClick",
                                {{"object", "A"}, {"component", "Button"}, {"op", "Go"}}}}}}}}}}),
            "/objects/0/components/0/fields/onClick/op", "has no operation \"Go\""},
        BadCase{"unknown prefab", json::array({{{"prefab", "Tower"}}}), "/objects/0/prefab",
                "unknown prefab"},
        BadCase{"bad override path",
                json::array({{{"prefab", "Gate"}, {"overrides", {{"Nope", {{"active", false}}}}}}}),
                "/objects/0/overrides/Nope", "no object \"Nope\""},
        BadCase{
            "prefab in an override",
            json::array({{{"prefab", "Gate"}, {"overrides", {{"Flag", {{"prefab", "Gate"}}}}}}}),
            "/objects/0/overrides/Flag/prefab", "unknown key"},
        BadCase{"overrides in an override",
                json::array({{{"prefab", "Gate"},
                              {"overrides", {{"Flag", {{"overrides", json::object()}}}}}}}),
                "/objects/0/overrides/Flag/overrides", "unknown key"},
        BadCase{
            "wrong type in an override",
            json::array({{{"prefab", "Gate"},
                          {"overrides", {{"Post", {{"components", comp({{"speed", "x"}})}}}}}}}),
            "/objects/0/overrides/Post/components/0/fields/speed", "expected a number"},
        BadCase{"bad vector", json::array({{{"name", "A"}, {"position", {1, 2}}}}),
                "/objects/0/position", "expected an array of 3 numbers"},
        BadCase{"bad rotation", json::array({{{"name", "A"}, {"rotation", {1, "x", 3}}}}),
                "/objects/0/rotation/1", "expected a number"},
        BadCase{"bad scale", json::array({{{"name", "A"}, {"scale", "big"}}}), "/objects/0/scale",
                "expected"},
        BadCase{"integer out of range",
                json::array({{{"name", "A"},
                              {"components",
                               {{{"type", "UILayout"}, {"fields", {{"layer", 4294967296LL}}}}}}}}),
                "/objects/0/components/0/fields/layer", "out of 32-bit range"},
        BadCase{"slash in a name", json::array({{{"name", "A/B"}}}), "/objects/0/name",
                "cannot contain '/'"},
        BadCase{"objects not a list", json("nope"), "/objects", "expected an array"}));

TEST(SceneFile, PrefabCycleIsRefusedNotARecursionCrash) {
  TestAppOptions o;
  // The prefab contains an instance of itself, so expanding it would have no end; the loader has
  // to notice the cycle and report it.
  o.scenes = {sceneDoc("Main", 0, json::array({{{"prefab", "Loop"}}}),
                       {{"Loop", {{"name", "L"}, {"children", {{{"prefab", "Loop"}}}}}}})};
  EXPECT_THROW(TestApp t(o), SceneLoadFailed);
}

// Each step adds two levels of nesting, the object and its children array. A depth of 2 gives
// {"name":"N","children":[{"name":"N","children":[]}]}.
std::string nestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name":"N","children":[)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

struct DamagedFile {
  const char* what;
  std::string text;  // of scenes/Broken.json, the scene with build index 1
  // Empty when the problem belongs to the document as a whole; the error text then shows
  // "(document)" in its place.
  std::string pointer;
  // Empty for a file that must load.
  std::string message;
};

// A damaged scene the game asks for: the load fails with the file, the place and the problem,
// the open scene stays, and asking again every frame (as the loading bar does) tries nothing.
TEST(SceneFile, ADamagedFileFailsItsLoadOnceWithFileAndPlace) {
  // Leaves the objects array and the outer object open, so a complete document has to append "]}".
  const std::string head = R"({"scene":"Broken","buildIndex":1,"objects":[)";
  // The last entry sits exactly on the nesting limit: the outer object and its array make 2 levels
  // and 31 nested objects make 62, together 64. The number 1e3081 is far beyond the largest
  // double, about 1.8e308.
  const std::vector<DamagedFile> files = {
      {"cut short", head + R"({"name":"A","posi)", "", "not valid JSON: "},
      {"a number too large for a double", head + R"({"name":"A","position":[1e3081,0,0]}]})", "",
       "not valid JSON: number overflow parsing '1e3081'"},
      {"objects nested 20,000 deep", head + nestedObjects(20000) + "]}", "",
       "nests arrays and objects deeper than 64 levels"},
      {"arrays nested 100,000 deep", head + std::string(100000, '[') + "]}", "",
       "nests arrays and objects deeper than 64 levels"},
      {"no scene name", R"({"buildIndex":1,"objects":[]})", "/scene", "expected the scene's name"},
      {"a wrong value",
       head + R"({"name":"A","components":[{"type":"UILayout","fields":)" +
           R"({"layer":"top"}}]}]})",
       "/objects/0/components/0/fields/layer", "expected"},
      {"a deep but valid nesting of objects", head + nestedObjects(31) + "]}", "", ""},
  };
  for (const DamagedFile& f : files) {
    SCOPED_TRACE(f.what);
    // A fresh directory for each case. It is declared before the TestApp, so it is destroyed after
    // it and the files stay in place while the application lives.
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "scenes");
    std::ofstream(assets.path() / "scenes" / "Main.json")
        << sceneDoc("Main", 0, json::array({{{"name", "A"}}})).dump();
    // Written as raw text rather than through a json value, which could not hold the malformed
    // documents.
    std::ofstream(assets.path() / "scenes" / "Broken.json") << f.text;
    TestAppOptions o;
    o.assets = assets.path();
    TestApp t(o);
    std::string error;
    const bool loaded = t->loadNow("1", error);
    if (f.message.empty()) {
      EXPECT_TRUE(loaded) << error;
      // The checks below concern a failed load, so the valid file stops here.
      continue;
    }
    EXPECT_FALSE(loaded);
    // For the file without a name this looks for "Broken.json: /scene: expected the scene's name".
    EXPECT_NE(error.find("Broken.json: " + (f.pointer.empty() ? "(document)" : f.pointer) + ": " +
                         f.message),
              std::string::npos)
        << error;
    // Empties the log of whatever came before, so the count after the loop covers just the thirty
    // requests.
    t->log().drain();
    for (int i = 0; i < 30; ++i) {
      t->requestLoad(1);
      t.frames(1);
    }
    EXPECT_EQ(t.scene().name(), "Main");
    ASSERT_TRUE(t->loadFailure().has_value());
    EXPECT_EQ(t->loadFailure()->target, "1");
    const auto& errors = t->loadFailure()->errors;
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const SceneFileError& e) {
      return e.pointer == f.pointer && e.message.find(f.message) != std::string::npos;
    }));
    // The first request logs the failure again; the 29 after it must add nothing.
    EXPECT_EQ(t->log().pending().size(), 1u) << "tried once, not every frame";
  }
}

TEST(SceneFile, FailedLoadKeepsTheOpenScene) {
  TestAppOptions o;
  o.scenes = {
      sceneDoc("Main", 0, json::array({{{"name", "A"}}})),
      sceneDoc("Broken", 1, json::array({{{"name", "B"}, {"components", {{{"type", "Nope"}}}}}}))};
  TestApp t(o);
  std::string error;
  // Once the application is running, a bad scene is reported by the return value and the error
  // text, not by an exception as at startup.
  EXPECT_FALSE(t->loadNow("Broken", error));
  EXPECT_NE(error.find("unknown component type"), std::string::npos);
  EXPECT_EQ(t.scene().name(), "Main");
  EXPECT_FALSE(t->loadNow("Nowhere", error));
  // The same broken scene through the game's route: requestLoad returns no result here, so the
  // failure is seen in the log after the frame.
  t->requestLoad("Broken");
  t.frames(1);
  EXPECT_EQ(t.scene().name(), "Main") << "a failed game-requested load is logged, not fatal";
  EXPECT_EQ(t->log().pending().back().level, LogLevel::Error);
}

}  // namespace
