// Trigger volumes: enter and exit once per overlap, to the volume and then to the body, only
// for bodies (dynamic or kinematic), and never about an object that has left.

#include "VehicleScenes.h"
#include "platform/physics/ContactRelay.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

struct ContactLog {
  std::vector<std::string> lines;
};

class ContactProbe : public Component {
 public:
  void onContactEnter(SceneObject& other) override { note("enter", other); }
  void onContactExit(SceneObject& other) override { note("exit", other); }

 private:
  void note(const char* what, SceneObject& other) {
    app().classWide<ContactLog>().lines.push_back(object().name() + " " + what + " " +
                                                  other.name());
  }
};

void registerProbe(Registry& r) {
  r.add<ContactProbe>("ContactProbe");
}

const json kProbe = {{"type", "ContactProbe"}};

// A 4 m cube of trigger volume whose bottom is 2 m above the ground.
json volume(const std::string& name = "Gate", json position = {0, 4, 0}) {
  return {{"name", name},
          {"position", std::move(position)},
          {"components",
           {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 4, 4}}, {"isTrigger", true}}}},
            kProbe}}};
}

std::vector<std::string>& lines(TestApp& t) {
  return t->classWide<ContactLog>().lines;
}
using Lines = std::vector<std::string>;

TEST(PhysicsTrigger, ABodyFallingThroughIsReportedOnceEachWayToBothSides) {
  TestApp t(physicsScene(
      json::array({flatGround(), volume(), ball("Ball", {0.5, 9, 0}, json::object(), {kProbe})}),
      registerProbe));
  t.frames(60);
  EXPECT_EQ(lines(t), (Lines{"Gate enter Ball", "Ball enter Gate"})) << "the volume hears first";
  t.frames(120);
  EXPECT_EQ(lines(t),
            (Lines{"Gate enter Ball", "Ball enter Gate", "Gate exit Ball", "Ball exit Gate"}));
  EXPECT_NEAR(t.object("Ball").position().y, 0.5f, 0.02f) << "the volume did not hold it up";
}

TEST(PhysicsTrigger, AKinematicBodyMovedInAndOutByTheGameCounts) {
  TestApp t(physicsScene(json::array({flatGround(), volume(),
                                      ball("Kin", {10, 4, 0}, {{"isKinematic", true}}, {kProbe})}),
                         registerProbe));
  t.frames(5);
  t.object("Kin").setPosition({1, 4, 0});
  t.frames(5);
  t.object("Kin").setPosition({1.5f, 4, 0});  // still inside: nothing new
  t.frames(5);
  t.object("Kin").setPosition({10, 4, 0});
  t.frames(5);
  EXPECT_EQ(lines(t),
            (Lines{"Gate enter Kin", "Kin enter Gate", "Gate exit Kin", "Kin exit Gate"}));
}

// A volume two levels below an object the game moves (a gate on a swinging arm, say) goes
// with it, however far up the change was made, and turning the arm counts as much as moving it.
TEST(PhysicsTrigger, AVolumeFollowsWhatItsAncestorsAreMovedTo) {
  json mount = {{"name", "Mount"},
                {"position", {30, 0, 0}},
                {"children", {{{"name", "Arm"}, {"children", {volume("Gate", {0, 4, 0})}}}}}};
  TestApp t(physicsScene(
      json::array({flatGround(), mount, ball("Kin", {0, 4, 0}, {{"isKinematic", true}}, {kProbe})}),
      registerProbe));
  t.frames(5);
  EXPECT_TRUE(lines(t).empty());
  t.object("Mount").setPosition({0, 0, 0});
  t.frames(2);
  EXPECT_EQ(lines(t), (Lines{"Gate enter Kin", "Kin enter Gate"}));
  lines(t).clear();
  t.object("Mount/Arm").setLocalPosition({0, 0, 6});
  t.object("Mount/Arm").setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
  t.frames(2);
  EXPECT_EQ(lines(t), (Lines{"Gate exit Kin", "Kin exit Gate"}));
  lines(t).clear();
  t.object("Mount/Arm").setLocalPosition({4, 4, 0});  // turned, the gate hangs back over it
  t.frames(2);
  EXPECT_EQ(lines(t), (Lines{"Gate enter Kin", "Kin enter Gate"}));
}

// The gate spans 1 m below to 3 m above the ground: the ground and the crate lie in it, and so
// does a kinematic ball, which shows that the gate reports what it should.
TEST(PhysicsTrigger, StaticCollidersAndTerrainAreNotReported) {
  json box = {{"name", "Crate"},
              {"position", {0, 1.5, 0}},
              {"components", {{{"type", "BoxCollider"}}, kProbe}}};
  TestApp t(physicsScene(json::array({flatGround(), volume("Gate", {0, 1, 0}), box,
                                      ball("Kin", {1, 1.5, 1}, {{"isKinematic", true}})}),
                         registerProbe));
  t.frames(30);
  EXPECT_EQ(lines(t), (Lines{"Gate enter Kin"}));
}

// A sensor riding on a body: it never reports its own carrier, only what comes in.
TEST(PhysicsTrigger, AVolumeCarriedByABodyIgnoresItsCarrier) {
  json carrier = ball("Carrier", {0, 4, 0}, {{"isKinematic", true}});
  carrier["children"] = {
      {{"name", "Sensor"},
       {"components",
        {{{"type", "SphereCollider"}, {"fields", {{"radius", 3}, {"isTrigger", true}}}}, kProbe}}}};
  TestApp t(physicsScene(
      json::array({carrier, ball("Visitor", {20, 4, 0}, {{"isKinematic", true}})}), registerProbe));
  t.frames(5);
  EXPECT_TRUE(lines(t).empty());
  t.object("Visitor").setPosition({2, 4, 0});
  t.frames(2);
  EXPECT_EQ(lines(t), (Lines{"Sensor enter Visitor"}));
}

// Removal and deactivation take a body out of the world: it is forgotten, no exit follows.
TEST(PhysicsTrigger, ABodyThatLeavesWhileInsideGetsNoStaleCallback) {
  for (const bool removeIt : {true, false}) {
    TestApp t(physicsScene(
        json::array({volume(), ball("Kin", {0, 4, 0}, {{"isKinematic", true}}, {kProbe})}),
        registerProbe));
    t.frames(2);
    ASSERT_EQ(lines(t).size(), 2u);
    if (removeIt) {
      t.scene().remove(t.object("Kin"));
    } else {
      t.object("Kin").setActive(false);
    }
    t.frames(10);
    EXPECT_EQ(lines(t).size(), 2u) << (removeIt ? "removed" : "deactivated");
    if (!removeIt) {
      t.object("Kin").setActive(true);  // back inside: a fresh overlap
      t.frames(2);
      EXPECT_EQ(lines(t),
                (Lines{"Gate enter Kin", "Kin enter Gate", "Gate enter Kin", "Kin enter Gate"}));
    }
  }
}

// A callback that removes the other object (a pickup, say) must not hear about it again.
class Remover : public Component {
 public:
  void onContactEnter(SceneObject& other) override {
    app().classWide<ContactLog>().lines.push_back("removing " + other.name());
    scene().remove(other);
  }
};

TEST(PhysicsTrigger, ACallbackRemovingTheOtherObjectEndsItsContacts) {
  json pickup = {{"name", "Pickup"},
                 {"position", {0, 1, 0}},
                 {"components",
                  {{{"type", "SphereCollider"}, {"fields", {{"radius", 2}, {"isTrigger", true}}}},
                   {{"type", "Remover"}}}}};
  TestApp t(physicsScene(json::array({pickup, volume("Gate", {0, 1, 0}),
                                      ball("Kin", {0, 1, 0}, {{"isKinematic", true}}, {kProbe})}),
                         [](Registry& r) {
                           registerProbe(r);
                           r.add<Remover>("Remover");
                         }));
  t.frames(3);
  EXPECT_EQ(lines(t), (Lines{"removing Kin"})) << "the second volume's enter was dropped";
}

class Counter : public Component {
 public:
  void Hit() { app().classWide<ContactLog>().lines.push_back("hit"); }
};

TEST(PhysicsTrigger, ContactRelayCallsItsOperationForItsTagOnly) {
  json relay = {
      {"name", "Checkpoint"},
      {"position", {0, 4, 0}},
      {"components",
       {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 4, 4}}, {"isTrigger", true}}}},
        {{"type", "ContactRelay"},
         {"fields",
          {{"tag", "Player"},
           {"target", {{"object", "Checkpoint"}, {"component", "Counter"}, {"op", "Hit"}}}}}},
        {{"type", "Counter"}}}}};
  json player = ball("Player", {-10, 4, 0}, {{"isKinematic", true}});
  player["tag"] = "Player";
  TestApp t(physicsScene(
      json::array({relay, player, ball("Other", {-10, 4, 5}, {{"isKinematic", true}})}),
      [](Registry& r) { r.add<Counter>("Counter").op<&Counter::Hit>("Hit"); }));
  t.object("Other").setPosition({0, 4, 0});
  t.frames(2);
  EXPECT_TRUE(lines(t).empty());
  t.object("Player").setPosition({0, 4, 0});
  t.frames(2);
  EXPECT_EQ(lines(t), (Lines{"hit"}));
}

}  // namespace
