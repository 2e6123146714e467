#pragma once
// What the track's triggers and the cars need of the game flow, and nothing more: end the
// level either way, the level and jeep being raced, and the two HUD parts the triggers drive.
// The flow's screen controller implements it and registers itself at creation.

#include <cstdint>

namespace platform {
class Animator;
class Application;
class Component;
class TextLabel;
}  // namespace platform

namespace game {

class RaceFlow {
 public:
  // The flow of the open game scene, or null when there is none.
  static RaceFlow* of(platform::Application& app);
  // The flow announces itself; a later one replaces an earlier one.
  static void registerFlow(platform::Component& owner, RaceFlow& flow);

  virtual void completeLevel() = 0;
  virtual void loseRun() = 0;
  // The level being raced (1 to 15) and the jeep chosen in the garage (1 to 5).
  virtual int32_t raceLevel() const = 0;
  virtual int32_t selectedJeep() const = 0;
  // True from a level's completion until the next scene load: the cars drift to a stop.
  virtual bool finishingLevel() const = 0;
  // The HUD animator whose "nos" parameter shows a boost, and the label of a lost race.
  virtual platform::Animator* boostDisplay() const = 0;
  virtual platform::TextLabel* lostRaceLabel() const = 0;

 protected:
  RaceFlow() = default;
  RaceFlow(const RaceFlow&) = default;
  RaceFlow& operator=(const RaceFlow&) = default;
  ~RaceFlow() = default;
};

}  // namespace game
