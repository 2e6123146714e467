/*
 * Declares the call that registers the score types; the registry is only passed by reference, so a
 * forward declaration is enough.
 */
#pragma once

namespace platform {
class Registry;
}

namespace game {

void registerScoreTypes(platform::Registry& registry);

}  // namespace game
