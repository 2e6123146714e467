#pragma once

namespace platform {
class Registry;
}

namespace app {

// The loading screen's components.
void registerAppTypes(platform::Registry& registry);

}  // namespace app
