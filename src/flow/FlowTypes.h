/*
 * Declares the single entry point that registers the flow components.
 */
#pragma once

namespace platform {
class Registry;
}

namespace game {

void registerFlowTypes(platform::Registry& registry);

}  // namespace game
