#include "app/GameTypes.h"

#include "app/AppTypes.h"
#include "audio/AudioTypes.h"
#include "flow/FinishDrift.h"
#include "flow/FlowTypes.h"
#include "score/ScoreTypes.h"
#include "track/BoostTurbo.h"
#include "track/TrackTypes.h"
#include "world/WorldTypes.h"

namespace app {

void registerGameTypes(platform::Registry& registry) {
  registerAppTypes(registry);
  game::registerFlowTypes(registry);
  game::registerScoreTypes(registry);
  game::registerTrackTypes(registry);
  game::registerWorldTypes(registry);
  game::registerAudioTypes(registry);
}

// Overrides run in this order: the boost first, so that the finish drift has the last word.
platform::GameModule gameModule() {
  return {registerGameTypes, {game::boostTurbo, game::finishDrift}};
}

}  // namespace app
