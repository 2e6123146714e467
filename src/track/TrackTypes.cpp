/*
 * Registers the track's component types in one call by handing the registry to their describe
 * functions. The execution order is chosen here and passed in, so the types do not fix it
 * themselves.
 */
#include "track/TrackTypes.h"

#include "flow/ExecutionOrder.h"
#include "track/BostPopup.h"
#include "track/CheckpointMarkers.h"
#include "track/Checkpointmanager.h"
#include "track/Chkpoindf.h"
#include "track/Colliderrrrrover.h"
#include "track/Destroy.h"
#include "track/Enemywoh.h"
#include "track/LookAtTargetController.h"
#include "track/Nosscript.h"
#include "track/levelcompletee.h"

namespace game {

void registerTrackTypes(platform::Registry& registry) {
  Checkpointmanager::describe(registry, order::kDefault);
  Chkpoindf::describe(registry, order::kDefault);
  // Covers the five labels CP2t to CP6t, which have no describe of their own.
  describeCheckpointMarkers(registry, order::kDefault);
  levelcompletee::describe(registry, order::kDefault);
  Enemywoh::describe(registry, order::kDefault);
  Colliderrrrrover::describe(registry, order::kDefault);
  BostPopup::describe(registry, order::kDefault);
  Nosscript::describe(registry, order::kDefault);
  Destroy::describe(registry, order::kDefault);
  LookAtTargetController::describe(registry, order::kDefault);
}

}  // namespace game
