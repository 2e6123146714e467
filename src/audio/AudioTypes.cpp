/*
 * Registers SoundManager with the type registry at the default execution order.
 */
#include "audio/AudioTypes.h"

#include "audio/SoundManager.h"
#include "flow/ExecutionOrder.h"

namespace game {

void registerAudioTypes(platform::Registry& registry) {
  SoundManager::describe(registry, order::kDefault);
}

}  // namespace game
