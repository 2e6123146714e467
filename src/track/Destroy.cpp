/*
 * Registers the label component by name, with no fields or operations.
 */
#include "track/Destroy.h"

namespace game {

void Destroy::describe(platform::Registry& r, int order) {
  r.add<Destroy>("Destroy", order);
}

}  // namespace game
