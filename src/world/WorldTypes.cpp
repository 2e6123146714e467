/*
 * Hands one registry to the describe function of seven types in turn, so that a single call
 * registers them; all pass the default order except Changecam, which passes a constant of its own.
 */
#include "world/WorldTypes.h"

#include "flow/ExecutionOrder.h"
#include "world/Changecam.h"
#include "world/Colli.h"
#include "world/LightONOFFScript.h"
#include "world/PathScript.h"
#include "world/Rooo.h"
#include "world/Roowh.h"
#include "world/deermovementpoints.h"

namespace game {

void registerWorldTypes(platform::Registry& registry) {
  deermovementpoints::describe(registry, order::kDefault);
  LightONOFFScript::describe(registry, order::kDefault);
  Rooo::describe(registry, order::kDefault);
  Roowh::describe(registry, order::kDefault);
  Colli::describe(registry, order::kDefault);
  Changecam::describe(registry, order::kChangecam);
  PathScript::describe(registry, order::kDefault);
}

}  // namespace game
