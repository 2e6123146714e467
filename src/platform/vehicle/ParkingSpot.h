#pragma once
// Where a car waits while its level has no use for it (the opponents of a level without a
// race). While the spot is live the car stands here out of sight and at rest: every component
// of the car and of its parts is switched off, so it costs nothing a frame, and it keeps its
// own active flag, which the game goes on reading. When the spot goes (its layout switched
// off), the components come back on, unless another live spot holds the same car: that one
// takes it over.

#include "platform/reflect/Registry.h"

#include <vector>

namespace platform {

class ParkingSpot : public Component {
 public:
  static void describe(Registry& r);

  ObjectRef car;

  void onEnable() override;
  void onDisable() override;

 private:
  void switchOff(SceneObject& part);
  ParkingSpot* otherHolder(const SceneObject& target) const;

  std::vector<CompRef<Component>> switchedOff_;  // what this spot turned off, to turn back on
};

}  // namespace platform
