// What cars leave behind them as the frames are drawn: dust off the road, skid marks that fade
// where tyres slide, a splash in water and sparks at a hard knock; nothing while the game is
// frozen, and never more particles than the pool holds.

#include "platform/VehicleScenes.h"
#include "platform/shell/render/GroundEffects.h"
#include "platform/shell/render/SceneView.h"
#include "platform/vehicle/VehicleController.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using namespace platform::shell;
using namespace vehicle_scenes;
using testing_support::TestApp;

constexpr float kFrame = 1.0f / 60.0f;

// A straight road along +z, `offset` metres to the side of the car's run, with the map of
// what lies under the wheels.
json road(float offset) {
  // Ten nodes, 55 m apart, with the last exactly at z = -700.
  json nodes = json::array();
  for (float z = -1195.0f; z <= -700.0f; z += 55.0f)
    nodes.push_back({{"position", {offset, 0, z}}, {"width", 8}});
  // The parts find each other by name: pathMeshObject must match the child's path Road/RoadStrip,
  // and the surface map's road must match the parent. Renaming one means renaming the other.
  return {{"name", "Road"},
          {"components",
           {{{"type", "PathMesh"},
             {"fields",
              {{"nodes", nodes},
               {"parentTerrain", "Ground"},
               {"pathMeshObject", "Road/RoadStrip"},
               {"flatten", false},
               {"autoBuild", true}}}}}},
          {"children",
           {{{"name", "RoadStrip"},
             {"components", {{{"type", "MeshFilter"}, {"fields", {{"shape", "custom"}}}}}}},
            {{"name", "Surfaces"},
             {"components",
              {{{"type", "SurfaceMap"}, {"fields", {{"road", "Road"}, {"ground", "grass"}}}}}}}}}};
}

// A running game together with the effects drawn over it. The effects keep their particles and
// marks from one frame to the next, so a test can drive in several stretches and look in between.
struct Drive {
  explicit Drive(json objects) : t(physicsScene(std::move(objects))) {}
  VehicleController& car() { return *t.object("Car").get<VehicleController>(); }
  // Frames of the game, each drawn as the window would.
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      // The game steps before the scene is gathered, so the effects see where the car is now. Both
      // get the same dt, which is how a dt of 0 freezes them together. The eye sits 3 m above the
      // car and 7 m towards -z, behind a car driving along +z.
      t.frames(1, dt);
      effects.update(gatherScene(t.scene()), t.object("Car").position() + glm::vec3(0, 3, -7), dt);
    }
  }
  TestApp t;
  GroundEffects effects;
};

TEST(GroundEffects, DustRisesOnlyOffTheRoad) {
  struct Case {
    const char* where;
    float roadOffset;
    bool dust;
  };
  // The road is 8 m wide, so it reaches 4 m to each side of its line; an offset of 40 m leaves the
  // car well clear of it.
  for (const Case c : {Case{"on the road", 0.0f, false}, Case{"beside it", 40.0f, true}}) {
    Drive d(json::array({longFlatGround(), road(c.roadOffset), jeep("Car", kLongRunStart)}));
    d.car().throttleInput = 1.0f;
    d.frames(4 * 60);
    // The limit is 20 rather than none, so a few stray particles on the road do not fail the test.
    EXPECT_EQ(d.effects.particles().size() > 20, c.dust) << c.where;
    EXPECT_EQ(d.effects.skidMarks().size(), 0u) << c.where << ": rolling straight marks nothing";
  }
}

TEST(GroundEffects, ASlideLaysSkidMarksThatFadeAway) {
  Drive d(json::array({longFlatGround(), road(0.0f), jeep("Car", kLongRunStart)}));
  d.car().throttleInput = 1.0f;
  // Five seconds of throttle build the speed that the handbrake then turns into a slide of 40
  // frames, two thirds of a second.
  d.frames(5 * 60);
  d.car().throttleInput = 0.0f;
  d.car().handbrakeInput = 1.0f;
  d.frames(40);
  // A reference, not a copy: the loop at the end of the test reads the marks as they are after the
  // later frames.
  const SkidMarks& marks = d.effects.skidMarks();
  ASSERT_GT(marks.size(), 4u);
  EXPECT_GT(SkidMarks::darkness(marks[marks.size() - 1]), 0.2f);
  EXPECT_NEAR(marks[0].from.y, 0.0f, 0.05f) << "on the ground";
  EXPECT_GT(d.effects.particles().size(), 0u) << "the slide smokes";
  d.car().handbrakeInput = 0.0f;
  d.car().brakeInput = 1.0f;
  // Ten frames more than a mark's lifetime, so every mark laid before the handbrake was released
  // has outlived it. The loop checks darkness and not the count, so it holds whether or not faded
  // marks stay in the list.
  d.frames(static_cast<int>(SkidMarks::kLifetime * 60) + 10);
  for (size_t i = 0; i < marks.size(); ++i) EXPECT_EQ(SkidMarks::darkness(marks[i]), 0.0f) << i;
}

TEST(GroundEffects, ACarDroppedIntoWaterSplashes) {
  // The pool has a water shape and a renderer but no collider. It is centred under the point where
  // the car is dropped.
  const json pool = {
      {"name", "Pool"},
      {"position", {0, 0.05, -1150}},
      {"scale", {10, 1, 10}},
      {"components",
       {{{"type", "MeshFilter"}, {"fields", {{"shape", "water"}}}}, {{"type", "MeshRenderer"}}}}};
  Drive d(json::array({longFlatGround(), pool, jeep("Car", {0, 4, -1150})}));
  // With gravity near 9.8 m/s², a car falls about half a metre in these 20 frames, far from the
  // water 4 m below. After the next 40 frames, one second in all, it would have fallen almost 5 m
  // and so has landed.
  d.frames(20);
  EXPECT_EQ(d.effects.particles().size(), 0u) << "still in the air";
  d.frames(40);
  EXPECT_GT(d.effects.particles().size(), 40u);
}

TEST(GroundEffects, AHardKnockStrikesSparks) {
  // The box is 2 m high and centred at y = 1, so it stands on the ground, and it is 1 m thick
  // around z = -1100. The road runs under the car in this scene to keep dust from passing for
  // sparks.
  const json wall = {
      {"name", "Wall"},
      {"position", {0, 1, -1100}},
      {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {20, 2, 1}}}}}}}};
  Drive d(json::array({longFlatGround(), road(0.0f), wall, jeep("Car", kLongRunStart)}));
  d.car().throttleInput = 1.0f;
  size_t most = 0;
  for (int i = 0; i < 8 * 60; ++i) {
    // One frame at a time, because sparks are short-lived and a count taken only at the end could
    // miss them.
    d.frames(1);
    most = std::max(most, d.effects.particles().size());
  }
  EXPECT_LT(d.t.object("Car").position().z, -1100.0f) << "stopped by the wall";
  EXPECT_GE(most, 20u);
}

TEST(GroundEffects, NothingMovesWhileTheGameIsFrozen) {
  // The road is 40 m away so that dust is already in the air when time stops.
  Drive d(json::array({longFlatGround(), road(40.0f), jeep("Car", kLongRunStart)}));
  d.car().throttleInput = 1.0f;
  d.frames(3 * 60);
  const size_t before = d.effects.particles().size();
  ASSERT_GT(before, 0u);
  const glm::vec3 first = d.effects.particles()[0].position;
  // With a dt of 0 nothing may age, move or spawn, so both the count and the first position are
  // compared exactly.
  d.frames(30, 0.0f);
  EXPECT_EQ(d.effects.particles().size(), before);
  EXPECT_EQ(d.effects.particles()[0].position, first);
}

// A full pool takes each new particle in place of its oldest; nothing grows.
TEST(ParticlePool, AFullPoolReplacesItsOldest) {
  ParticlePool pool;
  // Each particle carries its spawn number in x. The five beyond capacity land in slots 0 to 4, so
  // slot 0 holds the number kCapacity and slot 5 still holds 5.
  for (size_t i = 0; i < ParticlePool::kCapacity + 5; ++i) {
    Particle p;
    p.position.x = static_cast<float>(i);
    pool.spawn(p);
  }
  ASSERT_EQ(pool.size(), ParticlePool::kCapacity);
  EXPECT_EQ(pool[0].position.x, static_cast<float>(ParticlePool::kCapacity)) << "newest first in";
  EXPECT_EQ(pool[5].position.x, 5.0f) << "the next oldest is still there";
  pool.update(2.0f);
  EXPECT_EQ(pool.size(), 0u) << "all past their life of a second";
}

}  // namespace
