#pragma once
// Flashes a pair of lamps, red and blue in turn, each for 0.2 s of game time.

#include "platform/render/Light.h"
#include "platform/runtime/Sequence.h"

namespace game {

class LightONOFFScript : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  platform::CompRef<platform::Light> RedLight;
  platform::CompRef<platform::Light> BlueLight;
  int32_t Number = 1;  // 1: red lit, 2: blue lit

  void onStart() override;
  void onFrame() override;

 private:
  platform::Sequence waitforred();
  platform::Sequence waitforblue();

  // True while a phase's sequence waits. Only the first sequence of a phase ends it, so one
  // per phase is enough; starting one every frame would pile them up during a pause.
  bool redPending_ = false;
  bool bluePending_ = false;
};

}  // namespace game
