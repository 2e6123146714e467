/*
 * Registers the five checkpoint labels under their class names, all at the order the caller
 * passes.
 */
#include "track/CheckpointMarkers.h"

namespace game {

void describeCheckpointMarkers(platform::Registry& r, int order) {
  r.add<CP2t>("CP2t", order);
  r.add<CP3t>("CP3t", order);
  r.add<CP4t>("CP4t", order);
  r.add<CP5T>("CP5T", order);
  r.add<CP6t>("CP6t", order);
}

}  // namespace game
