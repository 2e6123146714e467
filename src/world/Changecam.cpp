#include "world/Changecam.h"

#include "platform/reflect/Registry.h"

namespace game {

using Self = Changecam;

void Changecam::describe(platform::Registry& r, int order) {
  r.add<Self>("Changecam", order)
      .instance(&Self::Instance)
      .field("OffectTypes", &Self::OffectTypes)
      .field("offset", &Self::offset)
      .field("camIndex", &Self::camIndex)
      .field("playerCar", &Self::playerCar)
      .field("Player", &Self::Player)
      .field("cam1", &Self::cam1)
      .field("cam2", &Self::cam2)
      .field("cam3", &Self::cam3)
      .field("cam4", &Self::cam4)
      .field("cam5", &Self::cam5)
      .field("cam6", &Self::cam6)
      .field("cam7", &Self::cam7)
      .op<&Self::ChangeCamera>("ChangeCamera");
}

// Applied every frame; the indices without a set (3, 4, and the 112 of the menu) leave the
// cameras as they are.
void Changecam::onFrame() {
  switch (camIndex) {
    case 0:
      showCameras(true, false, false);
      break;
    case 1:
      showCameras(false, true, false);
      break;
    case 2:
    case 5:
      showCameras(false, false, true);
      break;
    default:
      break;
  }
}

// Compared before adding, so an index at the top of the range cannot overflow.
void Changecam::ChangeCamera() {
  const auto count = static_cast<long long>(OffectTypes.size());
  camIndex = static_cast<long long>(camIndex) >= count ? 0 : camIndex + 1;
}

void Changecam::showCameras(bool first, bool second, bool others) {
  platform::setActive(cam1, first);
  platform::setActive(cam2, second);
  for (const platform::ObjectRef* cam : {&cam3, &cam4, &cam5, &cam6, &cam7})
    platform::setActive(*cam, others);
}

}  // namespace game
