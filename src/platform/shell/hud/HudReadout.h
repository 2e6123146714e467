#pragma once
// What the HUD extras show, read from the scene: whether the race HUD is up, the player's
// speed and gear, and the boost popup. The car is read through the registry by field name, as
// the console reads it, so the HUD needs nothing of the vehicle's internals.

#include <optional>

namespace platform {
class Animator;
class Scene;
class SceneObject;
}  // namespace platform

namespace platform::shell {

struct HudReadout {
  bool hudShowing = false;  // the race HUD, which holds the boost popup, is on screen
  bool hasCar = false;      // a "Player" car with a vehicle controller
  float speedKmh = 0.0f;
  std::optional<int> gear;
  bool driving = false;  // the player's controller accepts control
};

// The HUD's boost popup while it is on screen: the object whose Animator has the "nos" parameter.
const SceneObject* findBoostPopup(const Scene& scene);
// The popup shows while "nos" is 0; 1 is its resting state.
bool boostShowing(const Animator& animator);

HudReadout readHud(const Scene& scene);

}  // namespace platform::shell
