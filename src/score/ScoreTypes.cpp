/*
 * Enters the score holder and the score component into the registry, the component at the default
 * execution order.
 */
#include "score/ScoreTypes.h"

#include "flow/ExecutionOrder.h"
#include "score/ScoreManager.h"
#include "score/StaticClass.h"

namespace game {

void registerScoreTypes(platform::Registry& registry) {
  StaticClass::describe(registry);
  ScoreManager::describe(registry, order::kDefault);
}

}  // namespace game
