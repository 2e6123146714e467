/*
 * Advances through ten checkpoint indices, one per call. CurrentCP picks the objects to switch,
 * passed_ keeps the highest count reached, and RaceFlow hears of a step at the last index.
 */
#include "track/Checkpointmanager.h"

#include "platform/reflect/Registry.h"
#include "track/RaceFlow.h"

#include <algorithm>

namespace game {

namespace {
constexpr int32_t kFirstCheckpoint = 0;
constexpr int32_t kLastCheckpoint = 9;
}  // namespace

void Checkpointmanager::describe(platform::Registry& r, int order) {
  r.add<Checkpointmanager>("Checkpointmanager", order)
      .instance(&Checkpointmanager::Instance)
      .field("CurrentLap", &Checkpointmanager::CurrentLap)
      .field("CurrentCP", &Checkpointmanager::CurrentCP)
      .field("ckharray", &Checkpointmanager::ckharray)
      .op<&Checkpointmanager::cgkpoitckh>("cgkpoitckh");
}

void Checkpointmanager::cgkpoitckh() {
  if (CurrentCP < kFirstCheckpoint || CurrentCP > kLastCheckpoint) return;
  // Index 3 gives 4 passed; the maximum keeps the count from dropping if CurrentCP is set back.
  passed_ = std::max(passed_, CurrentCP + 1);
  if (CurrentCP == kLastCheckpoint) {
    // Past the last checkpoint the chain stays where it is; every further step completes again.
    if (RaceFlow* flow = RaceFlow::of(app())) flow->completeLevel();
    return;
  }
  moveToNextCheckpoint();
}

void Checkpointmanager::moveToNextCheckpoint() {
  // The caller returns at 9, so CurrentCP + 1 stays within 9. The increment comes last because
  // both lookups need the old index.
  platform::setActive(platform::entry(ckharray, CurrentCP + 1), true);
  platform::setActive(platform::entry(ckharray, CurrentCP), false);
  ++CurrentCP;
}

}  // namespace game
