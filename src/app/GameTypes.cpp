#include "app/GameTypes.h"

#include "app/AppTypes.h"
#include "audio/AudioTypes.h"
#include "flow/FinishDrift.h"
#include "flow/FlowTypes.h"
#include "score/ScoreTypes.h"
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

platform::GameModule gameModule() { return {registerGameTypes, {game::finishDrift}}; }

}  // namespace app
