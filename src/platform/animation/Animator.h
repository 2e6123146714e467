#pragma once
// Integer parameters by name that drive an animation (the HUD's boost state, say).

#include "platform/reflect/Registry.h"

#include <map>

namespace platform {

class Animator : public Component {
 public:
  static void describe(Registry& r);

  void setInteger(std::string_view name, int32_t value);
  int32_t getInteger(std::string_view name) const;  // 0 for an unknown parameter
  bool hasParameter(std::string_view name) const { return parameters.count(name) != 0; }

  std::map<std::string, int32_t, std::less<>> parameters;
};

}  // namespace platform
