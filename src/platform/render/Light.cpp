/*
 * Describes a light's settings to the registry, so they can be reached by name.
 */
#include "platform/render/Light.h"

namespace platform {

void Light::describe(Registry& r) {
  r.add<Light>("Light")
      .field("intensity", &Light::intensity)
      .field("color", &Light::color)
      .field("range", &Light::range)
      .field("kind", &Light::kind);
}

}  // namespace platform
