/*
 * Registers the shape name as writable and the vertex count as a read-only value computed on each
 * read.
 */
#include "platform/render/MeshFilter.h"

namespace platform {

void MeshFilter::describe(Registry& r) {
  r.add<MeshFilter>("MeshFilter")
      .field("shape", &MeshFilter::shape)
      .property<int32_t>("vertexCount", [](const MeshFilter& m) {
        return static_cast<int32_t>(m.mesh.vertices.size());
      });
}

}  // namespace platform
