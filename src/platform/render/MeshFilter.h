#pragma once
// Holds the shape an object is drawn with: a primitive by name, or a mesh built at run time.

#include "platform/reflect/Registry.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshFilter : public Component {
 public:
  static void describe(Registry& r);

  // box, sphere, cylinder, cone, wheel, arch, gate, tree, rock, deer, jeep, windmill, sign,
  // water, or "custom" for `mesh`.
  std::string shape = "box";
  Mesh mesh;
};

}  // namespace platform
