#pragma once
// The class-wide holder of the run score. It outlives scene reloads and starts at 0 with each
// application.

#include "platform/runtime/Application.h"

namespace game {

struct StaticClass {
  float score = 0.0f;

  static float& Score(platform::Application& app) { return app.classWide<StaticClass>().score; }
  static void describe(platform::Registry& r);
};

}  // namespace game
