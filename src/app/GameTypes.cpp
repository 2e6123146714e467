// Where the program is put together: every component type of the game with its execution
// order, the control overrides the game hands to the vehicle controllers, and the ranges of the
// keys it keeps in the preferences store.

#include "app/GameTypes.h"

#include "ads/Test.h"
#include "app/ExecutionOrder.h"
#include "app/Loadinga.h"
#include "audio/SoundManager.h"
#include "cars/BoostTurbo.h"
#include "cars/FinishDrift.h"
#include "cars/JeepChoice.h"
#include "flow/GUIManager.h"
#include "flow/GameManager.h"
#include "flow/RaceHud.h"
#include "score/Prefs.h"
#include "score/ScoreManager.h"
#include "score/StaticClass.h"
#include "track/BostPopup.h"
#include "track/CheckpointMarkers.h"
#include "track/Checkpointmanager.h"
#include "track/Chkpoindf.h"
#include "track/Colliderrrrrover.h"
#include "track/Destroy.h"
#include "track/Enemywoh.h"
#include "track/Hazard.h"
#include "track/LookAtTargetController.h"
#include "track/Nosscript.h"
#include "track/levelcompletee.h"
#include "world/Changecam.h"
#include "world/Colli.h"
#include "world/LightONOFFScript.h"
#include "world/PathScript.h"
#include "world/Rooo.h"
#include "world/Roowh.h"
#include "world/deermovementpoints.h"

namespace app {

using namespace game;

void registerGameTypes(platform::Registry& r) {
  // The loading scene
  Loadinga::describe(r, order::kDefault);
  LoadingHandler::describe(r, order::kDefault);
  // Flow
  GameManager::describe(r, order::kGameManager);
  GUIManager::describe(r, order::kGUIManager);
  RaceHud::describe(r, order::kDefault);
  // Score
  StaticClass::describe(r);
  ScoreManager::describe(r, order::kDefault);
  // Track
  Checkpointmanager::describe(r, order::kDefault);
  Chkpoindf::describe(r, order::kDefault);
  describeCheckpointMarkers(r, order::kDefault);
  levelcompletee::describe(r, order::kDefault);
  Enemywoh::describe(r, order::kDefault);
  Colliderrrrrover::describe(r, order::kDefault);
  Hazard::describe(r, order::kDefault);
  BostPopup::describe(r, order::kDefault);
  Nosscript::describe(r, order::kDefault);
  Destroy::describe(r, order::kDefault);
  LookAtTargetController::describe(r, order::kDefault);
  // Cars
  JeepChoice::describe(r, order::kDefault);
  // World
  deermovementpoints::describe(r, order::kDefault);
  LightONOFFScript::describe(r, order::kDefault);
  Rooo::describe(r, order::kDefault);
  Roowh::describe(r, order::kDefault);
  Colli::describe(r, order::kDefault);
  Changecam::describe(r, order::kChangecam);
  PathScript::describe(r, order::kDefault);
  // Audio and adverts
  SoundManager::describe(r, order::kDefault);
  Test::describe(r, order::kDefault);
}

// Overrides run in this order: the boost first, so that the finish drift has the last word.
platform::GameModule gameModule() {
  return {registerGameTypes, {game::boostTurbo, game::finishDrift}, game::prefsSchema()};
}

}  // namespace app
