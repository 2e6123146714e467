#pragma once
// Chooses which of the seven camera objects are active: the first alone, the second alone, or
// the other five together, by the camera-set index.

#include "platform/reflect/Registry.h"
#include "platform/scene/InstanceSlot.h"

#include <vector>

namespace game {

class Changecam : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static Changecam* Instance(platform::Application& app) {
    return platform::instanceOf<Changecam>(app);
  }

  std::vector<platform::ObjectRef> OffectTypes;
  glm::vec3 offset{0.0f};
  int32_t camIndex = 0;
  platform::ObjectRef playerCar;
  platform::ObjectRef Player;
  platform::ObjectRef cam1, cam2, cam3, cam4, cam5, cam6, cam7;

  void onCreate() override { platform::registerInstance(*this); }
  void onFrame() override;

  // The camera button: the next set, back to 0 past the number of OffectTypes entries.
  void ChangeCamera();

 private:
  void showCameras(bool first, bool second, bool others);
};

}  // namespace game
