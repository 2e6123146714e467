#pragma once
// A finish line: the player's car reaching it completes the level, once.

#include "platform/reflect/Registry.h"

namespace game {

class levelcompletee : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onContactEnter(platform::SceneObject& other) override;
};

}  // namespace game
