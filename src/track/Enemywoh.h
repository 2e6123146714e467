#pragma once
// The finish of a race against the opponents: whoever arrives first decides the run.

#include "platform/reflect/Registry.h"

namespace game {

class Enemywoh : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onContactEnter(platform::SceneObject& other) override;

 private:
  void playerArrived();
  void opponentArrived();
};

}  // namespace game
