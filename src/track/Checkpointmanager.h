#pragma once
// The checkpoint chain of a level: each step lights the next checkpoint and puts out the
// current one; the step after the tenth checkpoint completes the level.

#include "platform/reflect/Registry.h"
#include "platform/scene/InstanceSlot.h"

#include <vector>

namespace game {

class Checkpointmanager : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static Checkpointmanager* Instance(platform::Application& app) {
    return platform::instanceOf<Checkpointmanager>(app);
  }

  int32_t CurrentLap = 1;
  int32_t CurrentCP = 0;
  std::vector<platform::ObjectRef> ckharray;

  void onCreate() override { platform::registerInstance(*this); }

  // One step of the chain; the scene wires it to the checkpoints.
  void cgkpoitckh();
  // Checkpoints passed so far, the last one included: 0 to the chain's length.
  int32_t passed() const { return passed_; }

 private:
  void moveToNextCheckpoint();

  int32_t passed_ = 0;
};

}  // namespace game
