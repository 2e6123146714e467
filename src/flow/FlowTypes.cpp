/*
 * Registers the four flow component types, pairing each with its execution order. The two managers
 * have their own order values, while Test and JeepChoice share the default.
 */
#include "flow/FlowTypes.h"

#include "flow/ExecutionOrder.h"
#include "flow/GUIManager.h"
#include "flow/GameManager.h"
#include "flow/JeepChoice.h"
#include "flow/Test.h"

namespace game {

void registerFlowTypes(platform::Registry& registry) {
  GameManager::describe(registry, order::kGameManager);
  GUIManager::describe(registry, order::kGUIManager);
  Test::describe(registry, order::kDefault);
  JeepChoice::describe(registry, order::kDefault);
}

}  // namespace game
