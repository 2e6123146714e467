#pragma once
// Keeps the collider of one terrain switched on.

#include "platform/terrain/Terrain.h"

namespace game {

class Colli : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  platform::CompRef<platform::Terrain> chk;

  void onFrame() override;
};

}  // namespace game
