#pragma once
// The loading bar: fills over five seconds of game time, then loads the game scene (in the
// loading scene) or hides its own object (anywhere else, as a five-second overlay).

#include "platform/scene/Component.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"

namespace app {

class Loadinga : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  platform::CompRef<platform::FillImage> fill;
  platform::CompRef<platform::TextLabel> txt;

  void onStart() override { resume(); }
  void onEnable() override { resume(); }
  void onDisable() override;
  void onFrame() override;

 private:
  void resume();
  bool done = false;
};

// Loads the game scene at once, for a control to call.
class LoadingHandler : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  void LoadLevel();
};

}  // namespace app
