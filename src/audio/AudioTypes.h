/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace platform {
class Registry;
}

namespace game {

void registerAudioTypes(platform::Registry& registry);

}  // namespace game
