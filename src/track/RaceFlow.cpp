#include "track/RaceFlow.h"

#include "platform/runtime/ClassWide.h"
#include "platform/scene/Component.h"

namespace game {

namespace {
// The owner's reference says whether the flow is still there; the pointer is only read then.
struct RaceFlowSlot {
  platform::CompRef<platform::Component> owner;
  RaceFlow* flow = nullptr;
};
}  // namespace

RaceFlow* RaceFlow::of(platform::Application& app) {
  const auto& slot = platform::classWide<RaceFlowSlot>(app);
  return slot.owner.get() ? slot.flow : nullptr;
}

void RaceFlow::registerFlow(platform::Component& owner, RaceFlow& flow) {
  auto& slot = platform::classWide<RaceFlowSlot>(owner.app());
  slot.owner = platform::CompRef<platform::Component>(&owner);
  slot.flow = &flow;
}

}  // namespace game
