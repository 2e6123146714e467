#pragma once
// Spins its object about its own x axis by 20 degrees every frame (a wheel).

#include "platform/reflect/Registry.h"

namespace game {

class Roowh : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onFrame() override;
};

}  // namespace game
