/*
 * Gathers what the HUD extras need from the scene into one plain value. The popup search decides
 * whether the race HUD is up; the car's values are fetched separately, by tag, type name and field
 * name. Whatever is absent or of an unexpected type leaves its default, so callers always get a
 * usable readout.
 */
#include "platform/shell/hud/HudReadout.h"

#include "platform/animation/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace platform::shell {

namespace {

constexpr const char* kPlayerTag = "Player";
// BoostPopup.cpp spells out the same name; if the two differed, the elements it picks would never
// count as showing.
constexpr const char* kBoostParameter = "nos";

// Gives nothing when the type has no such field or the field has no getter.
std::optional<Json> readField(const Component& c, const char* name) {
  const FieldInfo* field = c.type().field(name);
  if (!field || !field->get) return std::nullopt;
  return field->get(c, c.app().registry());
}

}  // namespace

const SceneObject* findBoostPopup(const Scene& scene) {
  const ComponentLookup<Animator> animators(scene.app().registry());
  for (const SceneObject* o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    const Animator* a = animators.live(*o);
    if (a && a->hasParameter(kBoostParameter)) return o;
  }
  return nullptr;
}

// The parameter is checked first, so an Animator without it never counts as showing.
bool boostShowing(const Animator& animator) {
  return animator.hasParameter(kBoostParameter) && animator.getInteger(kBoostParameter) == 0;
}

HudReadout readHud(const Scene& scene) {
  HudReadout hud;
  hud.hudShowing = findBoostPopup(scene) != nullptr;
  const SceneObject* car = scene.findWithTag(kPlayerTag);
  const TypeInfo* type = scene.app().registry().find("VehicleController");
  const Component* controller = car && type ? car->component(*type) : nullptr;
  // hudShowing is already set here, so the HUD can be reported as up without a car.
  if (!controller) return hud;
  hud.hasCar = true;
  // The sign is dropped: reversing at -30 reads as 30.
  if (auto v = readField(*controller, "speedKmh"); v && v->is_number())
    hud.speedKmh = std::abs(v->get<float>());
  if (auto g = readField(*controller, "gear"); g && g->is_number_integer())
    hud.gear = g->get<int>();
  const auto on = readField(*controller, "switchedOn");
  const auto control = readField(*controller, "canControl");
  // switchedOn must be present and true, while canControl only counts against driving when it is a
  // boolean false; a controller without that field can still drive.
  hud.driving = controller->live() && on && on->is_boolean() && on->get<bool>() &&
                (!control || !control->is_boolean() || control->get<bool>());
  return hud;
}

}  // namespace platform::shell
