#pragma once
// A label component of boost objects, with one class-wide flag that nothing reads.

#include "platform/scene/Component.h"

namespace platform {
class Registry;
}

namespace game {

class Nosscript : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static bool& isbo(platform::Application& app);

 private:
  void Upe() {}
};

}  // namespace game
