/*
 * Declares the one call that registers the world types, forward-declaring the registry.
 */
#pragma once

namespace platform {
class Registry;
}

namespace game {

void registerWorldTypes(platform::Registry& registry);

}  // namespace game
