#include "app/GameTypes.h"

namespace app {

void registerGameTypes(platform::Registry& registry) { (void)registry; }

platform::GameModule gameModule() { return {registerGameTypes}; }

}  // namespace app
