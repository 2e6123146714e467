#pragma once
// Scene pieces for the physics and vehicle tests: terrains, bodies and jeeps as inline JSON.

#include "support/TestApp.h"

#include <cmath>
#include <functional>
#include <string>

namespace vehicle_scenes {

using testing_support::json;

// A terrain of `n` x `n` samples over `size` x `size` metres with its corner at `corner`;
// `height(x, z)` gives the ground height in metres at a sample's offset from the corner.
inline json terrain(const std::string& name, float size, int n,
                    const std::function<float(float, float)>& height, float maxHeight,
                    json corner = {-300, 0, -300}) {
  json heights = json::array();
  for (int iz = 0; iz < n; ++iz)
    for (int ix = 0; ix < n; ++ix) {
      const float x = size * static_cast<float>(ix) / static_cast<float>(n - 1);
      const float z = size * static_cast<float>(iz) / static_cast<float>(n - 1);
      heights.push_back(maxHeight > 0.0f ? height(x, z) / maxHeight : 0.0f);
    }
  return {
      {"name", name},
      {"position", std::move(corner)},
      {"components",
       {{{"type", "Terrain"},
         {"fields", {{"size", {size, maxHeight, size}}, {"resolution", n}, {"heights", heights}}}},
        {{"type", "TerrainCollider"}}}}};
}

// Level ground 600 m across, centred on the origin, at height 0.
inline json flatGround() {
  return terrain(
      "Ground", 600.0f, 9, [](float, float) { return 0.0f; }, 1.0f);
}

// A ball of radius 0.5 m with a body of `mass` kg (and whatever else the body's fields say).
inline json ball(const std::string& name, json position, json bodyFields = json::object(),
                 json extraComponents = json::array()) {
  json fields = {{"mass", 10}};
  fields.update(bodyFields);
  json components = {{{"type", "RigidBody"}, {"fields", fields}}, {{"type", "SphereCollider"}}};
  for (auto& c : extraComponents) components.push_back(c);
  return {{"name", name}, {"position", std::move(position)}, {"components", components}};
}

inline json wheel(const std::string& name, float x, float z) {
  return {{"name", name}, {"position", {x, -0.35f, z}}};
}

// A jeep as the game's scenes build it: a 1200 kg body on a box, wheels under "Wheels".
inline json jeep(const std::string& name, json position, json vehicleFields = json::object()) {
  json fields = {{"switchedOn", true}};
  fields.update(vehicleFields);
  return {{"name", name},
          {"position", std::move(position)},
          {"components",
           {{{"type", "RigidBody"}, {"fields", {{"mass", 1200}}}},
            {{"type", "BoxCollider"}, {"fields", {{"size", {1.9f, 1.1f, 4.0f}}}}},
            {{"type", "VehicleController"}, {"fields", fields}}}},
          {"children",
           {{{"name", "Wheels"},
             {"children",
              {wheel("FrontLeft", -0.95f, 1.35f), wheel("FrontRight", 0.95f, 1.35f),
               wheel("RearLeft", -0.95f, -1.35f), wheel("RearRight", 0.95f, -1.35f)}}}}}};
}

// The player's jeep carries its engine and tyre sounds as children.
inline json withSounds(json car) {
  car["children"].push_back(
      {{"name", "Engine"},
       {"components", {{{"type", "AudioSource"}, {"fields", {{"loop", true}}}}}}});
  car["children"].push_back(
      {{"name", "Tyres"},
       {"components", {{{"type", "AudioSource"}, {"fields", {{"loop", true}}}}}}});
  return car;
}

// Level ground 2.4 km across for runs at top speed, the jeep's start 50 m from its south edge.
inline json longFlatGround() {
  return terrain("Ground", 2400.0f, 9, [](float, float) { return 0.0f; }, 1.0f, {-1200, 0, -1200});
}
inline const json kLongRunStart = {0, 1.2, -1150};

inline testing_support::TestAppOptions physicsScene(
    json objects, std::function<void(platform::Registry&)> types = {}) {
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc("Physics", 0, std::move(objects))};
  o.physics = true;
  o.types = std::move(types);
  return o;
}

}  // namespace vehicle_scenes
