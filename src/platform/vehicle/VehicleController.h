#pragma once
// Drives a car. Switched on and off per car; obeys only while it accepts control.

#include "platform/reflect/Registry.h"

namespace platform {

class VehicleController : public Component {
 public:
  static void describe(Registry& r);

  bool switchedOn = false;
  bool canControl = true;
  float throttleInput = 0.0f;
  float brakeInput = 0.0f;
  float handbrakeInput = 0.0f;
  float steerInput = 0.0f;
  bool driftingNow = false;

  bool acceptsControl() const { return switchedOn && canControl; }
};

}  // namespace platform
