// What the renderer takes from the scene: things to draw, lights, camera and view.

#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/ContactShadows.h"
#include "platform/shell/render/Frustum.h"
#include "platform/shell/render/SceneView.h"
#include "platform/terrain/Terrain.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;
using namespace platform::shell;
using testing_support::json;

// Builds small scenes from JSON, runs them in a test app and checks what gatherScene takes from
// them: draw items, sun, point lights and camera. The gathered view then feeds the later steps,
// which are the camera's matrices, sizes on screen, frustum tests and contact shadows. A view
// shows the scene as it was when gathered, so a test that changes an object gathers again before
// it looks. Views point at the scene's own objects and camera, so the app has to outlive them.
json shape(const std::string& name, const std::string& kind, json extra = json::object()) {
  json o = {{"name", name},
            {"components",
             {{{"type", "MeshFilter"}, {"fields", {{"shape", kind}}}},
              {{"type", "MeshRenderer"},
               {"fields", {{"color", {0.2, 0.4, 0.6, 1.0}}, {"emissive", 0.5}}}}}}};
  // Top-level keys in extra replace those set above: a position is simply added, but a components
  // entry would replace the whole list, mesh and renderer included.
  o.update(extra);
  return o;
}

// The fields go to the Light component as given, so one that names no kind keeps the component's
// default; Siren relies on this to be a point light.
json light(const std::string& name, json fields, json extra = json::object()) {
  json o = {{"name", name}, {"components", {{{"type", "Light"}, {"fields", fields}}}}};
  o.update(extra);
  return o;
}

// One scene for most tests here, with a counterpart for each thing that must be picked: a hidden
// box, a filter without a renderer, a second directional light and a camera of lower depth. Adding
// anything drawable or a light changes the counts the tests expect.
testing_support::TestAppOptions worldScene() {
  json parent = {{"name", "Parent"},
                 {"position", {10, 0, 0}},
                 {"scale", {2, 2, 2}},
                 {"children", json::array({shape("Child", "wheel", {{"position", {1, 0, 0}}})})}};
  // Has no renderer and starts without triangles; a test gives it some later, and its colour must
  // then come from kRoadColour.
  json road = {{"name", "Road"},
               {"components", {{{"type", "MeshFilter"}, {"fields", {{"shape", "custom"}}}}}}};
  json bare = {{"name", "Bare"},
               {"components", {{{"type", "MeshFilter"}, {"fields", {{"shape", "box"}}}}}}};
  testing_support::TestAppOptions o;
  // Sun has to stay ahead of Moon, because the first directional light is the one taken as the
  // sun.
  o.scenes = {testing_support::sceneDoc(
      "World", 0,
      json::array(
          {parent,
           shape("Hidden", "box", {{"active", false}}),
           road,
           bare,
           light("Sun", {{"kind", "directional"}, {"intensity", 0.8}}, {{"rotation", {90, 0, 0}}}),
           light("Moon", {{"kind", "directional"}}),
           light("Siren", {{"intensity", 2.0}, {"range", 12}, {"color", {1, 0, 0}}},
                 {{"position", {0, 3, 0}}}),
           {{"name", "Low"}, {"components", {{{"type", "Camera"}, {"fields", {{"depth", 1}}}}}}},
           {{"name", "High"},
            {"position", {0, 5, -10}},
            {"components",
             {{{"type", "Camera"}, {"fields", {{"depth", 3}, {"fieldOfView", 60}}}}}}}}))};
  return o;
}

TEST(SceneView, GathersWhatIsLiveAndDrawable) {
  testing_support::TestApp t(worldScene());
  SceneView view = gatherScene(t.scene());
  ASSERT_EQ(view.items.size(), 1u)
      << "a bare filter, an empty road and a hidden object draw nothing";
  const DrawItem& wheel = view.items[0];
  EXPECT_EQ(wheel.kind, DrawItem::Kind::Shape);
  EXPECT_EQ(wheel.object->name(), "Child");
  // Column 3 of the matrix is the world position: the parent's 10 plus its scale of 2 times the
  // child's 1 gives 12.
  EXPECT_EQ(glm::vec3(wheel.model[3]), glm::vec3(12, 0, 0)) << "through the parent's scale";
  EXPECT_EQ(wheel.colour, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_FLOAT_EQ(wheel.emissive, 0.5f);

  // A road gets drawn, in road colour, once it has triangles.
  Mesh& road = t.object("Road").get<MeshFilter>()->mesh;
  // The reference leads to the component's own mesh, so filling it changes the scene itself; one
  // triangle is enough for the road to be drawn.
  road.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  road.indices = {0, 1, 2};
  view = gatherScene(t.scene());
  ASSERT_EQ(view.items.size(), 2u);
  EXPECT_EQ(view.items[1].kind, DrawItem::Kind::Custom);
  EXPECT_EQ(view.items[1].colour, kRoadColour);
}

// The renderer gathers into the same view every frame: nothing of the frame before may stay.
TEST(SceneView, GatheredAgainIntoTheSameViewHoldsOnlyWhatIsLiveNow) {
  testing_support::TestApp t(worldScene());
  SceneView view;
  gatherScene(t.scene(), view);
  ASSERT_EQ(view.items.size(), 1u);
  ASSERT_TRUE(view.sun);
  ASSERT_EQ(view.lights.size(), 1u);
  // Kept only to be compared with the list's address after the last gathering. One item is listed
  // both times, so the list has no need to grow and move.
  const DrawItem* room = view.items.data();
  // Switching off Parent takes its child, the only drawn item, with it. Moon and Low go too, so
  // that no other directional light or camera is left to be picked.
  for (const char* name : {"Parent", "Sun", "Moon", "Siren", "Low", "High"})
    t.object(name).setActive(false);
  gatherScene(t.scene(), view);
  EXPECT_TRUE(view.items.empty());
  EXPECT_FALSE(view.sun);
  EXPECT_TRUE(view.lights.empty());
  EXPECT_EQ(view.camera, nullptr);
  t.object("Parent").setActive(true);
  gatherScene(t.scene(), view);
  ASSERT_EQ(view.items.size(), 1u);
  EXPECT_EQ(view.items.data(), room) << "the list's room is kept";
}

TEST(SceneView, TheFirstDirectionalLightIsTheSunAndPointLightsKeepTheirIntensity) {
  testing_support::TestApp t(worldScene());
  const SceneView view = gatherScene(t.scene());
  ASSERT_TRUE(view.sun);
  EXPECT_FLOAT_EQ(view.sun->intensity, 0.8f);
  // Turned 90 degrees about x its light goes straight down, so the sun is straight up.
  EXPECT_NEAR(view.sun->towardsSun.y, 1.0f, 1e-5f);
  // Siren alone: the two directional lights are not listed among the point lights.
  ASSERT_EQ(view.lights.size(), 1u);
  EXPECT_EQ(view.lights[0].position, glm::vec3(0, 3, 0));
  EXPECT_FLOAT_EQ(view.lights[0].intensity, 2.0f);
  EXPECT_TRUE(view.lights[0].drawBulb);
}

TEST(SceneView, DrawsThroughTheDeepestCameraLookingAlongItsZ) {
  testing_support::TestApp t(worldScene());
  const SceneView view = gatherScene(t.scene());
  ASSERT_NE(view.camera, nullptr);
  // High wins with depth 3 over Low's 1, although Low comes first in the scene.
  EXPECT_EQ(view.camera->object().name(), "High");
  const CameraView v = cameraView(*view.camera, 16.0f / 9.0f);
  EXPECT_EQ(v.position, glm::vec3(0, 5, -10));
  // A point straight ahead lands in the middle of the screen, one to the camera's right (-x
  // in a right-handed world looking along +z) on the right of it.
  const auto onScreen = [&](glm::vec3 p) {
    // Dividing by w brings the point to screen units, where 0 is the middle, positive x is right
    // and positive y is up.
    const glm::vec4 clip = v.viewProjection() * glm::vec4(p, 1.0f);
    return glm::vec2(clip) / clip.w;
  };
  EXPECT_NEAR(onScreen({0, 5, 10}).x, 0.0f, 1e-5f);
  EXPECT_NEAR(onScreen({0, 5, 10}).y, 0.0f, 1e-5f);
  EXPECT_GT(onScreen({-3, 5, 10}).x, 0.0f);
  EXPECT_GT(onScreen({0, 8, 10}).y, 0.0f);
}

// What decides when a shape's far stand-in is drawn: how tall it shows, in pixels.
TEST(SceneView, ABallsSizeOnScreenIsWhereItsTopAndBottomLand) {
  testing_support::TestApp t(worldScene());
  const CameraView v = cameraView(*gatherScene(t.scene()).camera, 16.0f / 9.0f);
  constexpr float kHeight = 720.0f;
  for (const float distance : {5.0f, 40.0f, 300.0f}) {
    const glm::vec3 centre = v.position + glm::vec3(0, 0, distance);
    const auto screenY = [&](glm::vec3 p) {
      // Screen units run from -1 to 1 over the picture's height, so one unit is half of it: 360
      // pixels out of 720.
      const glm::vec4 clip = v.viewProjection() * glm::vec4(p, 1.0f);
      return clip.y / clip.w * kHeight * 0.5f;
    };
    // The ball has radius 1, so its top and bottom lie 1 above and below the centre, at the same
    // depth.
    const float seen = screenY(centre + glm::vec3(0, 1, 0)) - screenY(centre - glm::vec3(0, 1, 0));
    // The tolerance is one percent of the size seen, so the tiny ball at 300 is held as strictly
    // as the large one at 5.
    EXPECT_NEAR(pixelsAcross(v, 1.0f, distance, kHeight), seen, seen * 0.01f) << distance;
  }
  // Half the picture, half the pixels; twice as far, half as tall.
  EXPECT_FLOAT_EQ(pixelsAcross(v, 1.0f, 20.0f, 360.0f), pixelsAcross(v, 1.0f, 40.0f, 720.0f));
  // Size goes with one over distance, so a distance of 0 must not end in a division by zero.
  EXPECT_TRUE(std::isfinite(pixelsAcross(v, 1.0f, 0.0f, kHeight))) << "at the eye";
}

TEST(Frustum, KeepsWhatTheCameraMaySeeOnly) {
  testing_support::TestApp t(worldScene());
  const CameraView v =
      cameraView(*gatherScene(t.scene()).camera, 1.0f);  // at (0, 5, -10), looking +z
  const Frustum f(v.viewProjection());
  EXPECT_TRUE(f.mayContain({-1, 4, 0}, {1, 6, 2})) << "straight ahead";
  // All eight corners of this box are out of view, yet the camera is inside it; a test that looked
  // only for visible corners would wrongly drop it.
  EXPECT_TRUE(f.mayContain({-100, -100, -11}, {100, 100, 100})) << "all around the camera";
  EXPECT_FALSE(f.mayContain({-1, 4, -30}, {1, 6, -20})) << "behind";
  // At most 15 ahead of the camera, where a 60 degree view reaches about 8.7 to each side, far
  // short of 40.
  EXPECT_FALSE(f.mayContain({40, 4, 0}, {50, 6, 5})) << "far to the side";
  EXPECT_FALSE(f.mayContain({-1, 4, 2000}, {1, 6, 2010})) << "beyond the far plane";
}

TEST(ContactShadows, LieOnTheTerrainUnderWhatCastsThem) {
  json ground = {{"name", "Ground"},
                 {"position", {-50, 0, -50}},
                 {"components",
                  {{{"type", "Terrain"},
                    {"fields", {{"size", {100, 6, 100}}, {"resolution", 33}, {"seed", 4}}}}}}};
  json zone = shape("Zone", "box", {{"position", {0, 2, 0}}});
  // Index 1 is the MeshRenderer, which shape() lists after the MeshFilter; changing that order
  // would set the field on the wrong component.
  zone["components"][1]["fields"]["castShadow"] = false;
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Shadows", 0,
      json::array({ground,
                   shape("Car", "jeep", {{"position", {10, 20, 5}}, {"rotation", {0, 90, 0}}}),
                   shape("Flying", "jeep", {{"position", {-10, 40, 5}}}), zone,
                   shape("Crate", "box", {{"position", {3, 3, 3}}})}))};
  testing_support::TestApp t(o);
  // The height under the car can be asked for only once the app has built the terrain, so the car
  // starts at 20 and is moved down before the scene is gathered.
  Terrain& terrain = *t.object("Ground").get<Terrain>();
  // Sit the car on the ground, a little higher than the terrain's own height there.
  t.object("Car").setLocalPosition({10, terrain.heightAt(10, 5) + 0.75f, 5});
  const std::vector<ShadowSpot> spots = contactShadows(gatherScene(t.scene()));
  ASSERT_EQ(spots.size(), 1u) << "boxes have no footprint; high in the air casts none";
  // Column 3 is the spot's position and column 2 is where its z axis ends up, so a car turned 90
  // degrees about y shows its length in that column's x.
  const glm::vec3 at(spots[0].model[3]);
  // Just above the ground (over the roads laid on it), along the ground's normal.
  EXPECT_NEAR(at.x, 10.0f, 0.1f);
  // The car sits 0.75 above the ground, so this tolerance tells a spot on the ground from one left
  // at the car's height.
  EXPECT_NEAR(at.y, terrain.heightAt(10, 5), 0.1f);
  EXPECT_NEAR(at.z, 5.0f, 0.1f);
  // Turned with the car: its length runs along x now.
  EXPECT_GT(std::abs(spots[0].model[2].x), 4.0f);
  EXPECT_GT(spots[0].strength, 0.4f);
}

}  // namespace
