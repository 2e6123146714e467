#pragma once
// Drives a car. Switched on and off per car; obeys only while it accepts control. Its
// per-frame update runs the input, gearbox, clutch, drift and turbo steps, then the game's
// control overrides, then the sound and damage steps.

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

  void onFrame() override;

  // Steps that control overrides may run again.
  void driftVariablesStep();
  void brakingStep();

 private:
  void inputStep();
  void gearboxStep();
  void clutchStep();
  void driftStep();
  void turboStep();
  void soundStep();
  void damageStep();
};

}  // namespace platform
