/*
 * Registers both component types of the loading screen at the default execution order.
 */
#include "app/AppTypes.h"

#include "app/Loadinga.h"
#include "flow/ExecutionOrder.h"

namespace app {

void registerAppTypes(platform::Registry& registry) {
  Loadinga::describe(registry, game::order::kDefault);
  LoadingHandler::describe(registry, game::order::kDefault);
}

}  // namespace app
