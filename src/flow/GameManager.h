/*
 * GUIManager reads and writes the state through Instance(), which finds the object only after
 * onCreate() has registered it.
 */
#pragma once
// Holds the main state of the game scene.

#include "flow/MainStates.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/InstanceSlot.h"

namespace game {

class GameManager : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static GameManager* Instance(platform::Application& app) {
    return platform::instanceOf<GameManager>(app);
  }

  MainStates mainstate = MainStates::MENU;

  void onCreate() override { platform::registerInstance(*this); }
  // Overwrites a state set earlier, including one loaded through the registered field.
  void onStart() override { mainstate = MainStates::MENU; }
};

}  // namespace game
