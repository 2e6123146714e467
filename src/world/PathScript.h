#pragma once
// Sits on a terrain and creates new path objects on it for the platform's path mesh.

#include "platform/reflect/Registry.h"

namespace game {

class PathScript : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onStart() override;

  // A new "Path" object with its own road mesh, built on this object's terrain.
  void NewPath();
};

}  // namespace game
