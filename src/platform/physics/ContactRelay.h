#pragma once
// Calls a named operation when an object with a given tag enters this object's trigger: how a
// scene wires a checkpoint to its chain without code of its own.

#include "platform/reflect/Registry.h"

namespace platform {

class ContactRelay : public Component {
 public:
  static void describe(Registry& r);

  std::string tag = "Player";
  OpBinding target;

  void onContactEnter(SceneObject& other) override;
};

}  // namespace platform
