#pragma once
// A checkpoint marker that leaves the scene when the player's car touches it.

#include "platform/reflect/Registry.h"

namespace game {

class Chkpoindf : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onContactEnter(platform::SceneObject& other) override;
};

}  // namespace game
