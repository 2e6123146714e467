// The fifteen level layouts.

#include "Paths.h"
#include "World.h"

namespace scenegen {

json levels() {
  Node root("Levels");
  for (int n = 1; n <= 15; ++n) {
    Node level("Level" + std::to_string(n));
    level.active(false);
    level.add(Node("Terrain")
                  .at(-128, 0, -128)
                  .with("Terrain", {{"seed", n}, {"size", vec(256, 12, 256)}})
                  .with("TerrainCollider"));
    root.add(level);
  }
  return root;
}

}  // namespace scenegen
