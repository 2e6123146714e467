/*
 * Exposes the class-wide run score to the registry as "score", through the accessor instead of a
 * member pointer.
 */
#include "score/StaticClass.h"

#include "platform/reflect/Registry.h"

namespace game {

void StaticClass::describe(platform::Registry& r) {
  r.addHolder("StaticClass").classField("score", &StaticClass::Score);
}

}  // namespace game
