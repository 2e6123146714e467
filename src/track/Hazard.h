#pragma once
// What kind of hazard an "Enemy" object is, so that a lost run can say what ended it.

#include "platform/reflect/Registry.h"
#include "track/LossCause.h"

#include <string>

namespace game {

class Hazard : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  std::string kind;  // "water", "rocks" or "fall"

  LossCause cause() const;
  // The cause a contact with this object gives: the Hazard's on it or on the nearest object above
  // it, else a hazard of no known kind.
  static LossCause causeOf(const platform::SceneObject& hazard);
};

}  // namespace game
