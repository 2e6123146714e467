#pragma once
// A button's switch between a full-resolution 3D picture and one the window lowers to keep
// 60 frames a second; the button's label shows the stored choice.

#include "platform/reflect/Registry.h"

#include <string>

namespace platform {

class RenderScaleSwitch : public Component {
 public:
  static void describe(Registry& r);

  void onStart() override;
  // The store may change under it (the console, a relaunch), so the label follows every frame.
  void onFrame() override;

  // The button's handler: "full" becomes "auto" and back, saved in the store.
  void Toggle();

  std::string fullText = "full";
  std::string autoText = "auto";

 private:
  void showChoice();
};

}  // namespace platform
