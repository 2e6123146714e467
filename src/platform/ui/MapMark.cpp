/*
 * Registers the component and exposes its kind to the registry by name.
 */
#include "platform/ui/MapMark.h"

namespace platform {

void MapMark::describe(Registry& r) {
  r.add<MapMark>("MapMark").field("kind", &MapMark::kind);
}

}  // namespace platform
