// Terrain colliders: the heightfield sits where Terrain says the ground is, stops colliding
// while disabled, and follows the terrain when its heights change.

#include "VehicleScenes.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/terrain/Terrain.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// Four plateaus, 3 m and 8 m high along x, 2 m more in the far half along z, on a terrain
// whose corner is below the origin: the collider must agree with Terrain on every one.
TEST(PhysicsTerrain, GroundIsWhereTheTerrainSaysOnEveryPlateau) {
  auto plateaus = [](float x, float z) {
    return 3.0f + (x > 100.0f ? 5.0f : 0.0f) + (z > 100.0f ? 2.0f : 0.0f);
  };
  json objects = json::array({terrain("Ground", 200.0f, 41, plateaus, 12.0f, {-100, -2, -100})});
  const std::vector<glm::vec2> spots = {{-50, -50}, {50, -50}, {-50, 50}, {50, 50}};
  for (size_t i = 0; i < spots.size(); ++i)
    objects.push_back(ball("Ball" + std::to_string(i), {spots[i].x, 15, spots[i].y}));
  TestApp t(physicsScene(objects));
  t.frames(240);
  Terrain& ground = *t.object("Ground").get<Terrain>();
  for (size_t i = 0; i < spots.size(); ++i) {
    const float expected = ground.heightAt(spots[i].x, spots[i].y) + 0.5f;
    EXPECT_NEAR(t.object("Ball" + std::to_string(i)).position().y, expected, 0.02f)
        << "plateau " << i;
  }
  EXPECT_NEAR(t.object("Ball3").position().y, -2.0f + 10.0f + 0.5f, 0.02f);
}

TEST(PhysicsTerrain, ADisabledColliderLetsBodiesThroughAndCatchesThemAgainOnceEnabled) {
  TestApp t(physicsScene(json::array({flatGround(), ball("First", {0, 3, 0})})));
  auto& collider = *t.object("Ground").get<TerrainCollider>();
  collider.setEnabled(false);
  t.frames(120);
  EXPECT_LT(t.object("First").position().y, -5.0f) << "fell through";

  collider.setEnabled(true);
  SceneObject& next = t.scene().createObject("Second");
  next.setPosition({2, 3, 0});
  next.add<RigidBody>();
  next.add<SphereCollider>();
  t.frames(180);
  EXPECT_NEAR(next.position().y, 0.5f, 0.02f);
}

TEST(PhysicsTerrain, RaisedGroundPushesTheColliderUpWithIt) {
  TestApp t(physicsScene(json::array(
      {terrain("Ground", 64.0f, 33, [](float, float) { return 1.0f; }, 6.0f, {-32, 0, -32}),
       ball("Ball", {0, 10, 0})})));
  Terrain& ground = *t.object("Ground").get<Terrain>();
  // As a road levelling the ground does at start: sample heights change, the version grows.
  for (int iz = 12; iz <= 20; ++iz)
    for (int ix = 12; ix <= 20; ++ix) ground.setSampleHeight(ix, iz, 4.0f);
  t.frames(240);
  EXPECT_NEAR(t.object("Ball").position().y, 4.5f, 0.02f);
}

}  // namespace
