#pragma once
// Spins its object about its own vertical axis at 20 degrees per second of game time.

#include "platform/reflect/Registry.h"

namespace game {

class Rooo : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onFrame() override;
};

}  // namespace game
