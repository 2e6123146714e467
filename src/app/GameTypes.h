#pragma once
// The game's component types, added to each application's registry.

#include "platform/runtime/Application.h"

namespace app {

void registerGameTypes(platform::Registry& registry);
platform::GameModule gameModule();

}  // namespace app
