#pragma once
// The race HUD's readouts beside the clock: the time used so far, and by the kind of level the
// checkpoints passed ("3/10"), the place in the race ("2nd of 3") or the way left to the finish
// line ("640 m to the finish"); and on each checkpoint passed, the chime and a short flash.
// It reads the level being raced from the flow, and the distances from the level's own route.

#include "platform/reflect/Registry.h"
#include "platform/ui/TextLabel.h"
#include "platform/vehicle/RouteLine.h"

#include <array>

namespace game {

class Checkpointmanager;
class GUIManager;

class RaceHud : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);

  platform::CompRef<platform::TextLabel> elapsedTime, checkpointCounter, racePosition,
      finishDistance;
  platform::ObjectRef checkpointFlash;
  float flashSeconds = 0.8f;

  void onFrame() override;

 private:
  enum class Kind { None, Checkpoints, FinishLine, Race };

  // What the level's layout holds, looked up once when a level is first raced.
  void takeUp(const platform::SceneObject& layout);
  void findGoal(const platform::SceneObject& o);
  void showReadouts();
  void checkpointStep(const Checkpointmanager& chain);
  void positionStep(const GUIManager& gui, glm::vec3 player);
  void distanceStep(glm::vec3 player);
  void flashStep();

  platform::ObjectRef layout_;
  Kind kind_ = Kind::None;
  platform::CompRef<Checkpointmanager> chain_;
  platform::ObjectRef finish_;
  platform::RouteLine line_;
  float finishProgress_ = 0.0f;
  std::array<size_t, 3> hints_{};  // the player's and the two opponents' places on the line
  int32_t passedShown_ = 0;
  float flashLeft_ = 0.0f;
};

}  // namespace game
