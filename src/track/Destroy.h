#pragma once
// A label component without behaviour.

#include "platform/reflect/Registry.h"

namespace game {

class Destroy : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
};

}  // namespace game
