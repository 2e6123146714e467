// Cameras, cars, the garage and the light of the game scene.

#include "World.h"

#include "Levels.h"
#include "Paths.h"
#include "Ui.h"

#include <array>

namespace scenegen {

namespace {

// The garage and the parking spot of the cars sit far from the level courses.
constexpr float kGarageZ = -1000.0f;

// The order is shared: garage() gives Jeep1 to Jeep5 entries 0 to 4, and cars() passes the same
// list to JeepChoice, so a colour index means the same jeep in both places. Entry 0 is also the
// colour the player's body starts with. The loop in garage() runs to a fixed 5, so a change of
// size has to be made there too.
const std::array<json, 5> kJeepColours = {rgba(0.85f, 0.20f, 0.15f), rgba(0.20f, 0.55f, 0.25f),
                                          rgba(0.95f, 0.75f, 0.15f), rgba(0.15f, 0.35f, 0.80f),
                                          rgba(0.12f, 0.12f, 0.14f)};

// Returns the node by value, so callers chain position, scale and further components onto the
// result.
Node shape(const std::string& name, const std::string& mesh, const json& colour) {
  Node n(name);
  n.with("MeshFilter", {{"shape", mesh}}).with("MeshRenderer", {{"color", colour}});
  return n;
}

// Both car() and the garage models use this set, so a change here alters driven and displayed
// jeeps alike. The spots are relative to the parent's centre: under a car placed at y 1.2, the
// wheel centres sit at 0.85.
Node wheels() {
  // Forward is +z and up +y, so the left side is +x.
  Node w("Wheels");
  const std::array<std::array<float, 3>, 4> spots = {{{0.95f, -0.35f, 1.35f},
                                                      {-0.95f, -0.35f, 1.35f},
                                                      {0.95f, -0.35f, -1.35f},
                                                      {-0.95f, -0.35f, -1.35f}}};
  // Paired with spots by index, so both arrays must keep the same order: entry 2, RearLeft,
  // belongs to (0.95, -0.35, -1.35).
  const std::array<const char*, 4> names = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
  for (size_t i = 0; i < 4; ++i)
    w.add(shape(names[i], "wheel", rgba(0.08f, 0.08f, 0.08f))
              .at(spots[i][0], spots[i][1], spots[i][2]));
  return w;
}

// Builds what the player and the opponents have in common; the callers add sound, drivers and the
// active flag. The vehicle object goes to VehicleController as it is, and an empty one sets
// nothing there. Each car needs its own x, since all of them share the same height and z.
Node car(const std::string& name, const std::string& tag, const json& colour, float x,
         json vehicle = json::object()) {
  Node c(name);
  c.tag(tag).at(x, 1.2f, kGarageZ - 40.0f);  // parked behind the menu camera
  c.with("RigidBody", {{"mass", 1200}})
      .with("BoxCollider", {{"size", vec(1.9f, 1.1f, 4.0f)}})
      .with("VehicleController", std::move(vehicle));
  c.add(shape("Body", "jeep", colour));
  c.add(wheels());
  return c;
}

// Trees, rocks and a windmill around the garage, as the menu camera sees them.
Node garageScenery() {
  Node s("Scenery");
  const std::array<std::array<float, 3>, 10> trees = {{{-14, 0, 16},
                                                       {-20, 0, 28},
                                                       {-9, 0, 34},
                                                       {12, 0, 20},
                                                       {19, 0, 30},
                                                       {7, 0, 42},
                                                       {-26, 0, 44},
                                                       {27, 0, 46},
                                                       {-3, 0, 52},
                                                       {16, 0, 58}}};
  // Names count from 1 while the index counts from 0. The scale cycles through 1.0, 1.15 and 1.3,
  // so Tree3 gets 1.3 and Tree4 is back at 1.0.
  for (size_t i = 0; i < trees.size(); ++i)
    s.add(shape("Tree" + std::to_string(i + 1), "tree", rgba(0.18f, 0.42f, 0.2f))
              .at(trees[i][0], trees[i][1], trees[i][2])
              .scaled(1.0f + 0.15f * static_cast<float>(i % 3)));
  s.add(shape("Rock1", "rock", rgba(0.45f, 0.43f, 0.4f)).at(-8, 0, 12).scaled(1.6f));
  s.add(shape("Rock2", "rock", rgba(0.5f, 0.47f, 0.42f)).at(10, 0, 14).scaled(1.2f));
  s.add(shape("Windmill", "windmill", rgba(0.85f, 0.85f, 0.82f)).at(-18, 0, 38).rotated(0, 160, 0));
  s.add(shape("Sign", "sign", rgba(0.96f, 0.55f, 0.12f))
            .at(14, 0, 9)
            .rotated(0, -30, 0)
            .with("Rooo"));
  return s;
}

}  // namespace

json cameras() {
  Node c("Cameras");
  c.add(Node("MenuCamera")
            .at(0, 2.6f, kGarageZ - 8.5f)
            .rotated(9, 0, 0)
            .with("Camera", {{"depth", 10}, {"fieldOfView", 50}}));
  c.add(Node("ChaseCamera")
            .with("Camera", {{"depth", 1}})
            .with("FollowCamera", {{"target", paths::kPlayer}, {"offset", vec(0, 3.2f, -7.5f)}}));
  // Has the same depth as ChaseCamera, so depth cannot rank the two; this one starts inactive and
  // leaves the view to the other.
  c.add(Node("HoodCamera")
            .active(false)
            .with("Camera", {{"depth", 1}, {"fieldOfView", 70}})
            .with("FollowCamera", {{"target", paths::kPlayer},
                                   {"offset", vec(0, 1.7f, 0.6f)},
                                   {"lookOffset", vec(0, 1.2f, 12)},
                                   {"stiffness", 30}}));
  // Depth falls as n rises, from 6 to 2, which stays below the menu camera's 10 and above the
  // driving cameras' 1. Steps of 72 degrees spread the five starting angles evenly round the car,
  // and odd and even cameras circle in opposite directions. For n = 3: depth 4, radius 10, height
  // 3.8, 24 degrees per second, angle 216.
  for (int n = 1; n <= 5; ++n)
    c.add(Node("FinishCamera" + std::to_string(n))
              .active(false)
              .with("Camera", {{"depth", 7 - n}})
              .with("OrbitCamera", {{"target", paths::kPlayer},
                                    {"radius", 7.0f + static_cast<float>(n)},
                                    {"height", 2.0f + 0.6f * static_cast<float>(n)},
                                    {"degreesPerSecond", n % 2 ? 24.0f : -18.0f},
                                    {"angle", 72.0f * static_cast<float>(n)}}));
  return c;
}

json cars() {
  Node c("Cars");
  Node player = car("PlayerCar", "Player", kJeepColours[0], 0, {{"playerInput", true}});
  json colours = json::array();
  for (const auto& colour : kJeepColours) colours.push_back(colour);
  // The path ./Body leads to the child that car() names Body, so the two names must change
  // together.
  player.with("AudioListener")
      .with("Colliderrrrrover", {{"PlayerObject", "."}})
      .with("JeepChoice", {{"body", "./Body"}, {"colours", colours}});
  player.add(Node("Engine").with("AudioSource", {{"clip", "engine"}, {"loop", true}}));
  player.add(Node("Tyres").with("AudioSource", {{"clip", "tyres"}, {"loop", true}}));
  c.add(player);
  // Two computer drivers on either side of the route's line, one a touch slower.
  // Their controllers stay on: an opponent drives whenever its car is active.
  c.add(car("Opponent1", "Enemytag", rgba(0.55f, 0.15f, 0.65f), -6, {{"switchedOn", true}})
            .active(false)
            .with("WaypointDriver", {{"laneOffset", -1.8f}, {"paceScale", 1.0f}}));
  // The lane offsets mirror each other, 3.6 apart; with colliders 1.9 wide, that leaves 1.7
  // between the opponents when they run level.
  c.add(car("Opponent2", "Enemytag", rgba(0.95f, 0.45f, 0.10f), 6, {{"switchedOn", true}})
            .active(false)
            .with("WaypointDriver", {{"laneOffset", 1.8f}, {"paceScale", 0.96f}}));
  return c;
}

json garage() {
  Node g("Garage");
  g.at(0, 0, kGarageZ);
  // The floor reaches 60 either way along z, from -1060 to -940, so it also lies under the cars
  // parked at -1040 and gives their rigid bodies a collider to rest on. The scenery fits too: its
  // farthest tree stands at z 58.
  g.add(shape("Floor", "box", rgba(0.25f, 0.26f, 0.3f))
            .at(0, -0.5f, 0)
            .scaled(60, 1, 120)
            .with("BoxCollider"));
  g.add(shape("Platform", "cylinder", rgba(0.4f, 0.42f, 0.48f)).at(0, 0.1f, 0).scaled(7, 0.2f, 7));
  Node turntable("Turntable");
  turntable.at(0, 0.2f, 0).with("Rooo");
  for (int k = 1; k <= 5; ++k) {
    Node model =
        shape("Jeep" + std::to_string(k), "jeep", kJeepColours[static_cast<size_t>(k - 1)]);
    // All five models share one spot and start inactive, so none shows until it is switched on.
    model.at(0, 0.75f, 0).active(false).add(wheels());
    turntable.add(model);
  }
  g.add(turntable);
  g.add(Node("Lamp").at(0, 8, -4).with("Light", {{"intensity", 2.5f}, {"range", 30}}));
  g.add(garageScenery());
  return g;
}

namespace {

// Levels 1 to 10 each have a list of targets for the pointer; on the others it keeps its heading.
json pointerLists() {
  json lists = json::object();
  // The key's number runs one behind the level: level 1 fills Target, level 2 Target1 and level 10
  // Target9.
  for (int n = 1; n <= 10; ++n)
    lists[n == 1 ? "Target" : "Target" + std::to_string(n - 1)] = pointerTargets(n);
  return lists;
}

}  // namespace

json gamePlay() {
  Node g("GamePlay");
  // Starts inactive, and the pointer beneath it with it, so the arrow stays hidden until this node
  // is switched on.
  g.active(false);
  // The arrow leans its nose up, so that the chase camera behind it sees its face.
  g.add(Node("Pointer")
            .with("FollowTarget", {{"target", paths::kPlayer}, {"offset", vec(0, 3.4f, 0)}})
            .with("LookAtTargetController", pointerLists())
            .add(shape("Arrow", "arrow", rgba(1.0f, 0.85f, 0.2f)).rotated(-30, 0, 0).scaled(1.5f)));
  return g;
}

json sun() {
  return Node("Sun").rotated(50, 30, 0).with(
      "Light", {{"kind", "directional"}, {"intensity", 1.0f}, {"color", vec(1, 0.96f, 0.88f)}});
}

}  // namespace scenegen
