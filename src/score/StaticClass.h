#pragma once
// The class-wide holder of the run score. It outlives scene reloads and starts at 0 with each
// application.

#include "platform/runtime/ClassWide.h"

namespace platform {
class Registry;
}

namespace game {

struct StaticClass {
  float score = 0.0f;

  static float& Score(platform::Application& app) {
    return platform::classWide<StaticClass>(app).score;
  }
  static void describe(platform::Registry& r);
};

}  // namespace game
