/*
 * Registers the drawing settings under the names that scene files and the console use.
 */
#include "platform/render/MeshRenderer.h"

namespace platform {

void MeshRenderer::describe(Registry& r) {
  r.add<MeshRenderer>("MeshRenderer")
      .field("color", &MeshRenderer::color)
      .field("emissive", &MeshRenderer::emissive)
      .field("castShadow", &MeshRenderer::castShadow);
}

}  // namespace platform
