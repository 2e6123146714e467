#pragma once
// Mirrors the total points from the store every frame, runs the one-time step on a fresh
// installation and keeps the run-score labels up to date.

#include "platform/scene/InstanceSlot.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace game {

class ScoreManager : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static ScoreManager* Instance(platform::Application& app) {
    return platform::instanceOf<ScoreManager>(app);
  }

  int32_t score = 0;  // the best score, read at level completion
  platform::CompRef<platform::TextLabel> DisScore;
  int32_t totalscore = 0;
  platform::CompRef<platform::TextLabel> Score;
  platform::CompRef<platform::TextLabel> Bestscore;
  platform::CompRef<platform::TextLabel> Bestscore1;
  platform::CompRef<platform::TextLabel> totalslevel;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  // "mm:ss" for a whole number of seconds; negative counts read "00:00".
  std::string GetTimeString(int32_t timeTkn);

 private:
  void loadTotalPoints();
  void oneTimeCheck(int32_t defaultValue);

  std::string timeString;
};

// Points in decimal followed by " $", as the total-points labels show them.
std::string pointsText(int32_t points);

}  // namespace game
