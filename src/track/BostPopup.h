#pragma once
// A boost pick-up: drives the HUD animator's "nos" parameter to 0 and back to 1 later.

#include "platform/reflect/Registry.h"

namespace game {

class BostPopup : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  void onContactEnter(platform::SceneObject& other) override;

  // Runs as the delayed call of a pick-up.
  void ani();

 private:
  void setNos(int32_t value);
};

}  // namespace game
