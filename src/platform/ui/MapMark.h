#pragma once
// A place the HUD's minimap shows beside the route: a checkpoint (bright while live, the next
// one to pass) or a finish line.

#include "platform/reflect/Registry.h"

namespace platform {

class MapMark : public Component {
 public:
  static void describe(Registry& r);

  std::string kind = "checkpoint";  // checkpoint, finish
};

}  // namespace platform
