/*
 * Registers the main state as a named field, together with the accessor for the instance.
 */
#include "flow/GameManager.h"

#include "platform/reflect/Registry.h"

namespace game {

void GameManager::describe(platform::Registry& r, int order) {
  r.add<GameManager>("GameManager", order)
      .instance(&GameManager::Instance)
      .field("mainstate", &GameManager::mainstate);
}

}  // namespace game
