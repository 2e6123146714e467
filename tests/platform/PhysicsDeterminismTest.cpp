// The same scene with the same inputs gives the same motion, bit for bit.

#include "VehicleScenes.h"
#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace platform;
using namespace vehicle_scenes;
using testing_support::TestApp;

// Runs one crowded scene several times and boils each run down to a 64-bit number. race builds a
// new TestApp each time and, after each frame, feeds the position and rotation of every object
// with a RigidBody to StateHash, which mixes them in byte by byte as FNV-1a does. Order counts, so
// equal hashes also rely on the objects being listed in the same order.
class StateHash {
 public:
  void add(float v) {
    uint32_t bits;
    // Takes the bits, not the value, so the smallest rounding difference counts; even 0.0 and -0.0
    // hash differently.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      value_ ^= (bits >> (8 * i)) & 0xffu;
      value_ *= 0x100000001b3ull;
    }
  }
  void add(const SceneObject& o) {
    const glm::vec3 p = o.position();
    const glm::quat q = o.rotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) add(v);
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

// Three jeeps on hills with constant inputs, crates and balls tumbling, a kinematic ramp.
uint64_t race(float thirdCarSteer) {
  json objects = json::array(
      {{{"name", "Hills"},
        {"position", {-128, 0, -128}},
        {"components",
         {{{"type", "Terrain"}, {"fields", {{"size", {256, 12, 256}}, {"seed", 4}}}},
          {{"type", "TerrainCollider"}}}}},
       jeep("A", {0, 14, -60}, {{"throttleInput", 1}, {"steerInput", -0.3}}),
       jeep("B", {6, 14, -60}, {{"throttleInput", 1}, {"steerInput", 0.2}, {"profile", 5}}),
       jeep("C", {-6, 14, -60},
            {{"throttleInput", 0.7}, {"steerInput", thirdCarSteer}, {"profile", 3}}),
       ball("Kin", {0, 9, -40}, {{"isKinematic", true}})});
  for (int i = 0; i < 6; ++i) {
    objects.push_back(ball("Ball" + std::to_string(i), {-10 + 4 * i, 20 + i, -50}));
    objects.push_back(
        {{"name", "Crate" + std::to_string(i)},
         {"position", {-10 + 4 * i, 24, -45}},
         {"rotation", {10 * i, 20 * i, 0}},
         {"components",
          {{{"type", "RigidBody"}, {"fields", {{"mass", 40}}}}, {{"type", "BoxCollider"}}}}});
  }
  TestApp t(physicsScene(objects));
  StateHash hash;
  for (int frame = 0; frame < 3000; ++frame) {
    // A teleport halfway through puts a game move under the same test.
    if (frame == 1500) t.object("Kin").setPosition({0, 9, -30});
    t.frames(1);
    // Hashing each frame, not just the last, also catches runs that part for a while and end up
    // alike.
    for (const SceneObject* o : t.scene().objects())
      if (o->get<RigidBody>()) hash.add(*o);
  }
  return hash.value();
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameStateHashOver3000Frames) {
  const uint64_t first = race(0.0f);
  EXPECT_EQ(race(0.0f), first);
  // Without this check, a hash blind to the steering would pass the comparison above.
  EXPECT_NE(race(0.05f), first) << "the hash does see the cars";
}

}  // namespace
