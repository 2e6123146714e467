// What a jeep's wheels stand on: the terrain, a static collider or another body, each found
// where it is now, so that the jeep rides as high above any of them as above the terrain.

#include "VehicleScenes.h"

#include <gtest/gtest.h>

namespace {

using namespace vehicle_scenes;
using testing_support::TestApp;

constexpr float kDeckTop = 1.0f;

// A 6 x 1 x 8 m block standing on the ground at `x`, wide and long enough for the whole jeep.
json deck(float x, json components = json::array()) {
  components.push_back({{"type", "BoxCollider"}, {"fields", {{"size", {6, 1, 8}}}}});
  return {{"name", "Deck"}, {"position", {x, kDeckTop - 0.5f, 0}}, {"components", components}};
}

// How high the jeep stands above the surface under it once settled, its wheels on it.
float rideHeight(json objects, float surface, float deckFinalX = 0.0f) {
  objects.push_back(flatGround());
  objects.push_back(jeep("Car", {0, surface + 1.2f, 0}));
  TestApp t(physicsScene(objects));
  t.frames(1);
  if (t.scene().findByPath("Deck")) t.object("Deck").setPosition({deckFinalX, kDeckTop - 0.5f, 0});
  t.frames(180);
  return t.object("Car").position().y - surface;
}

struct Ground {
  const char* what;
  json deck;
};

TEST(VehicleGround, TheWheelsStandOnWhateverIsUnderThemAsOnTheTerrain) {
  const float onTerrain = rideHeight(json::array(), 0.0f);
  ASSERT_GT(onTerrain, 0.65f) << "on its wheels, above resting on its 1.1 m body";
  const Ground cases[] = {
      {"a static block", deck(0.0f)},
      {"a static block moved under it after the start", deck(40.0f)},
      {"a kinematic body",
       deck(0.0f, json::array({{{"type", "RigidBody"}, {"fields", {{"isKinematic", true}}}}}))},
  };
  for (const Ground& g : cases)
    EXPECT_NEAR(rideHeight(json::array({g.deck}), kDeckTop), onTerrain, 0.01f) << g.what;
}

}  // namespace
