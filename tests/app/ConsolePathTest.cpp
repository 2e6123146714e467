// Console paths of every form, writes through them, reference values and spawned objects.

#include "ConsoleFixture.h"

#include <gtest/gtest.h>

namespace console_test {
namespace {

// The form in which the console prints an object reference. Comparisons are exact, so an expected
// inactive object needs active = false.
json objectRef(const std::string& path, bool active = true) {
  return {{"object", path}, {"active", active}, {"present", true}};
}

// Unlike an object reference, a component reference is printed without "active" or "present".
json componentRef(const std::string& path, const std::string& type) {
  return {{"object", path}, {"component", type}};
}

// In the write test the second member is the value to send, not the value to expect.
struct PathCase {
  std::string path;
  json expected;
};

// No frame is run here, so Dormant is still inactive and the traces and counters have not moved
// on. The position of Level1/Finish shows the parent being added: {10, 0, 0} plus the local {0, 0,
// 5} is {10, 0, 5}.
TEST(ConsolePath, ReadsEveryFormOfPath) {
  Console console;
  const std::vector<PathCase> cases = {
      // roots
      {"Boss.level", 2},           // the registered instance, not the first in scene order
      {"Probe.label", "dormant"},  // no instance: the first in scene order, inactive or not
      {"#Car.Probe.label", "car"},
      {"#Finish.Probe.label", "finish1"},  // a bare name: the first of that name
      {"#Level2/Finish.Probe.label", "finish2"},
      {"#v1.5.name", "v1.5"},
      {"tag:Player.name", "Car"},
      {"StaticClass.score", 0.0},
      {"Ghost.flag", false},  // a class field through the type name alone
      {"Boss.opened", false},
      {"#Car.Probe.contactLog", ""},
      // lists and references
      {"#Car.Probe.numbers", {1, 2, 3}},
      {"#Car.Probe.numbers[2]", 3},
      {"#Car.Probe.items[1]", objectRef("Level1/Finish")},
      {"#Car.Probe.items[1].name", "Finish"},
      {"#Car.Probe.target", objectRef("Level1/Finish")},
      {"#Car.Probe.target.Probe.label", "finish1"},
      {"#Car.Probe.peer", componentRef("Other", "Probe")},
      {"#Car.Probe.peer.label", "other"},
      {"#Other.Probe.target", nullptr},
      {"#Other.Probe.target.present", false},
      // objects, components and built-ins
      {"#Car", objectRef("Car")},
      {"#Car.Probe", componentRef("Car", "Probe")},
      {"#Car.present", true},
      {"#Car.tag", "Player"},
      {"#Car.components", {"Probe", "KeyProbe"}},
      {"#Car.position", {1, 2, 3}},
      {"#Car.rotation", {0, 0, 0, 1}},
      {"#Level1/Finish.position", {10, 0, 5}},
      {"#Level1/Finish.localPosition", {0, 0, 5}},
      {"#Dormant/Inner.active", true},
      {"#Dormant/Inner.activeInHierarchy", false},
      {"#Car.Probe.enabled", true},
      {"#Car.Probe.secret", 7},
      {"#HUD.Animator.nos", 0},
      {"GameManager.mainstate", "MENU"},
  };
  for (const auto& c : cases) EXPECT_EQ(console.get(c.path), c.expected) << c.path;
}

// The writes are applied in order and checked together afterwards, so a later write that disturbed
// an earlier one would show. The whole list {5, 6} goes in before its element 1 becomes 9, which
// is why {5, 9} is read back.
TEST(ConsolePath, WritesFieldsPropertiesAndClassValues) {
  Console console;
  const std::vector<PathCase> writes = {
      {"#Car.Probe.count", 41},
      {"#Car.Probe.label", "renamed"},
      {"#Car.Probe.numbers", {5, 6}},
      {"#Car.Probe.numbers[1]", 9},
      {"#Car.Probe.items[0]", "#Other"},
      {"#Car.Probe.enabled", false},
      {"#Car.position", {4, 5, 6}},
      {"#Level1/Finish.position", {0, 0, 0}},
      {"#Car.rotation", {0, 0.70710678, 0, 0.70710678}},
      {"#HUD.Animator.nos", 2},
      {"StaticClass.score", 5.5},
      {"Ghost.flag", true},
      {"Boss.opened", true},
      {"GameManager.mainstate", 1},
      {"#Other.active", false},
  };
  for (const auto& w : writes) console.set(w.path, w.expected);

  EXPECT_EQ(console.get("#Car.Probe.count"), 41);
  EXPECT_EQ(console.get("#Car.Probe.label"), "renamed");
  EXPECT_EQ(console.get("#Car.Probe.numbers"), json({5, 9}));
  // The element held Level1 before; the written string "#Other" was resolved to an object, not
  // stored as text.
  EXPECT_EQ(console.get("#Car.Probe.items[0].name"), "Other");
  EXPECT_EQ(console.get("#Car.Probe.enabled"), false);
  EXPECT_EQ(console.get("#Car.position"), json({4, 5, 6}));
  // World position {0, 0, 0} was written, and the parent stands at {10, 0, 0}, so the local
  // position has to become {-10, 0, 0}.
  EXPECT_EQ(console.get("#Level1/Finish.localPosition"), json({-10, 0, 0}));
  const json rotation = console.get("#Car.rotation");
  // Components are ordered x, y, z, w, so these are y and w of a quarter turn about y. They are
  // compared with a tolerance because they pass through floating-point arithmetic.
  EXPECT_NEAR(rotation[1].get<double>(), 0.7071, 1e-4);
  EXPECT_NEAR(rotation[3].get<double>(), 0.7071, 1e-4);
  EXPECT_EQ(console.get("#HUD.Animator.nos"), 2);
  EXPECT_EQ(console.get("StaticClass.score"), 5.5);
  EXPECT_EQ(console.get("Ghost.flag"), true);
  EXPECT_EQ(console.get("#Late.Boss.opened"), true);  // one value for the class
  // The number 1 was written; an enum accepts its value but reads back as its name.
  EXPECT_EQ(console.get("GameManager.mainstate"), "GAME");
  EXPECT_EQ(console.get("#Other.activeInHierarchy"), false);
  EXPECT_EQ(console.get("#Car.Probe.peer.present"), true);  // inactive, still present
}

// The number of elements decides the meaning: three are angles in degrees, four a quaternion.
// Ninety degrees about y gives y = sin 45° and w = cos 45°, both about 0.7071.
TEST(ConsolePath, EulerDegreesAreARotationToo) {
  Console console;
  console.set("#Car.localRotation", {0, 90, 0});
  const json q = console.get("#Car.localRotation");
  EXPECT_NEAR(q[1].get<double>(), 0.7071, 1e-4);
  EXPECT_NEAR(q[3].get<double>(), 0.7071, 1e-4);
}

TEST(ConsolePath, ReferenceWritesAcceptEveryForm) {
  Console console;
  struct Form {
    json value;
    std::string object;
  };
  // A string is resolved as a path first, and what it leads to is stored. "#Car.Probe.items[0]"
  // thus stores Level1 itself, and "Boss" stores Late, the object of the registered instance.
  const std::vector<Form> objectForms = {
      {"#Level2/Finish", "Level2/Finish"},
      {"tag:Player", "Car"},
      {"#Car.Probe.items[0]", "Level1"},  // an object reference field
      {"#Car.Probe.target", "Level1/Finish"},
      {"#Other.Probe", "Other"},  // a component names its object
      {"Boss", "Late"},
      {objectRef("Level2/Finish"), "Level2/Finish"},
      {componentRef("Other", "Probe"), "Other"},
  };
  // The same field is overwritten each time, and neighbouring rows expect different objects, so a
  // write that was silently ignored would be noticed.
  for (const auto& [value, expected] : objectForms) {
    console.set("#Other.Probe.target", value);
    EXPECT_EQ(console.get("#Other.Probe.target"), objectRef(expected)) << value;
  }
  console.set("#Other.Probe.target", nullptr);
  EXPECT_EQ(console.get("#Other.Probe.target"), nullptr);

  // A component field given an object takes the component of its own type from it, here the Probe
  // on Level1/Finish.
  console.set("#Other.Probe.peer", "#Level1/Finish");
  EXPECT_EQ(console.get("#Other.Probe.peer"), componentRef("Level1/Finish", "Probe"));
  console.set("#Other.Probe.peer", componentRef("Car", "Probe"));
  EXPECT_EQ(console.get("#Other.Probe.peer.label"), "car");
}

// What get prints must be valid input for set, so a client can copy a value without converting it.
// The three fields cover an object, a component and a list of objects.
TEST(ConsolePath, EveryReadReferenceCanBeWrittenBack) {
  Console console;
  for (const std::string field : {"target", "peer", "items"}) {
    const json value = console.get("#Car.Probe." + field);
    console.set("#Other.Probe." + field, value);
    EXPECT_EQ(console.get("#Other.Probe." + field), value) << field;
  }
}

// References are printed as hierarchy paths, so an exact path must win over a longer one with the
// same ending; otherwise writing back a reference to Bay/Door would pick the door in the garage.
TEST(ConsolePath, AHierarchyPathPrefersTheObjectAtThatPath) {
  Console console;
  // Garage/Bay/Door comes first in scene order and also ends with "Bay/Door".
  console.set("#Other.Probe.target", objectRef("Bay/Door"));
  EXPECT_EQ(console.get("#Other.Probe.target"), objectRef("Bay/Door"));
  EXPECT_EQ(console.get("#Bay/Door"), objectRef("Bay/Door"));
  EXPECT_EQ(console.get("#Door"), objectRef("Garage/Bay/Door"));  // a bare name: the first
}

// A removed target differs from a reference that was never set: the unset one reads as null, while
// this one still reads as an object with present = false.
TEST(ConsolePath, AReferenceToARemovedObjectIsAbsent) {
  Console console;
  ASSERT_EQ(console.send({{"cmd", "remove"}, {"path", "#Level1/Finish"}})["ok"], true);
  EXPECT_EQ(console.get("#Car.Probe.target.present"), false);
  EXPECT_EQ(console.get("#Car.Probe.target")["present"], false);
  // Going on through the lost reference is refused, and the error still names the path the object
  // had, so the reader can tell which one is gone.
  const json reply = console.send({{"cmd", "get"}, {"path", "#Car.Probe.target.name"}});
  EXPECT_EQ(reply["ok"], false);
  EXPECT_NE(reply["error"].get<std::string>().find("Level1/Finish"), std::string::npos);
  EXPECT_EQ(console.send({{"cmd", "get"}, {"path", "#Level1/Finish"}})["ok"], false);
}

// Creation and enabling happen within the spawn command, while start waits for the next frame and
// runs ahead of that frame's onFrame.
TEST(ConsoleSpawn, CreatesAtOnceAndStartsBeforeTheFirstFrame) {
  Console console;
  const json reply = console.send(
      {{"cmd", "spawn"},
       {"name", "Drone"},
       {"parent", "#Level1"},
       {"position", {1, 1, 1}},
       {"components",
        {{{"type", "Probe"},
          {"fields",
           {{"label", "drone"}, {"target", "#Car"}, {"peer", "#Other"}, {"numbers", {4}}}}}}}});
  ASSERT_EQ(reply["ok"], true) << reply.dump();
  EXPECT_EQ(reply["object"], "Level1/Drone");

  EXPECT_EQ(console.get("#Level1/Drone.Probe.trace"), "create,enable");
  EXPECT_EQ(console.get("#Level1/Drone.Probe.labelAtCreation"), "drone");  // fields came first
  EXPECT_EQ(console.get("#Level1/Drone.Probe.target.name"), "Car");
  EXPECT_EQ(console.get("#Level1/Drone.Probe.peer.label"), "other");
  // The given position is relative to the parent: {1, 1, 1} under Level1 at {10, 0, 0} lands at
  // {11, 1, 1}.
  EXPECT_EQ(console.get("#Level1/Drone.position"), json({11, 1, 1}));
  EXPECT_EQ(console.get("#Level1/Drone.tag"), "Untagged");
  console.send({{"cmd", "frame"}});
  EXPECT_EQ(console.get("#Level1/Drone.Probe.trace"), "create,enable,start,frame");
}

// Wiring is a scene field, so a spawn may supply it but a later set may not. The "#Car" that was
// sent reads back as the plain path "Car".
TEST(ConsoleSpawn, SetsSceneWiringAsASceneFileWould) {
  Console console;
  const json wiring = {{"object", "#Car"}, {"component", "Probe"}, {"op", "Bump"}};
  const json reply =
      console.send({{"cmd", "spawn"},
                    {"name", "Switch"},
                    {"components", {{{"type", "Probe"}, {"fields", {{"wiring", wiring}}}}}}});
  ASSERT_EQ(reply["ok"], true) << reply.dump();
  EXPECT_EQ(console.get("#Switch.Probe.wiring"),
            json({{"object", "Car"}, {"component", "Probe"}, {"op", "Bump"}}));
  // Fixed once the object is in the scene.
  EXPECT_EQ(
      console.send({{"cmd", "set"}, {"path", "#Switch.Probe.wiring"}, {"value", nullptr}})["ok"],
      false);
}

// While inactive, the object can already be found by path and by tag, yet its Probe has recorded
// nothing. Activation runs create and enable within the set command, without a frame.
TEST(ConsoleSpawn, AnInactiveObjectIsCreatedWhenActivated) {
  Console console;
  const json reply = console.send({{"cmd", "spawn"},
                                   {"name", "Crate"},
                                   {"tag", "Enemy"},
                                   {"active", false},
                                   {"components", {{{"type", "Probe"}}}}});
  ASSERT_EQ(reply["ok"], true) << reply.dump();
  EXPECT_EQ(console.get("#Crate.Probe.trace"), "");
  EXPECT_EQ(console.send({{"cmd", "objects"}, {"tag", "Enemy"}})["objects"], json({"Crate"}));
  console.set("#Crate.active", true);
  EXPECT_EQ(console.get("#Crate.Probe.trace"), "create,enable");
}

TEST(ConsoleSpawn, ARefusedSpawnLeavesNoObject) {
  Console console;
  // In order: a value of the wrong type, a read-only field, a holder that is no component, a
  // position that is not a vector, and a parent that does not exist.
  const json bad = {
      {{"name", "Bad"}, {"components", {{{"type", "Probe"}, {"fields", {{"count", "x"}}}}}}},
      {{"name", "Bad"}, {"components", {{{"type", "Probe"}, {"fields", {{"secret", 1}}}}}}},
      {{"name", "Bad"}, {"components", {{{"type", "StaticClass"}}}}},
      {{"name", "Bad"}, {"components", {{{"type", "Probe"}}}}, {"position", "up"}},
      {{"name", "Bad"}, {"parent", "#Nowhere"}},
  };
  // Taken by value, because "cmd" is added to each request.
  for (json request : bad) {
    request["cmd"] = "spawn";
    EXPECT_EQ(console.send(request)["ok"], false) << request.dump();
  }
  EXPECT_EQ(console.send({{"cmd", "get"}, {"path", "#Bad"}})["ok"], false);
  // Looking up "#Bad" alone could miss a stray component. The full list of Probes, in scene order
  // and with inactive Dormant included, must be just what the scene started with.
  const json probes = console.send({{"cmd", "objects"}, {"component", "Probe"}})["objects"];
  EXPECT_EQ(probes, json({"Dormant", "Car", "Level1/Finish", "Level2/Finish", "Other"}));
}

}  // namespace
}  // namespace console_test
