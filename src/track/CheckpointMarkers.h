#pragma once
// Label components that scene objects of a checkpoint route can carry; they have no behaviour.

#include "platform/reflect/Registry.h"

namespace game {

class CP2t : public platform::Component {};
class CP3t : public platform::Component {};
class CP4t : public platform::Component {};
class CP5T : public platform::Component {};
class CP6t : public platform::Component {};

void describeCheckpointMarkers(platform::Registry& r, int order);

}  // namespace game
