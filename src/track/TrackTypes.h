/*
 * Declares the one call that registers the track's component types.
 */
#pragma once

namespace platform {
class Registry;
}

namespace game {

void registerTrackTypes(platform::Registry& registry);

}  // namespace game
