#pragma once
// What the track's triggers and the cars need of the game flow, and nothing more: end the
// level either way (a loss with its cause), the level and jeep being raced, and the HUD part the
// boost pick-up drives.
// The flow's screen controller implements it and registers itself at creation.

#include "track/LossCause.h"

#include <cstdint>

namespace platform {
class Animator;
class Application;
class Component;
}  // namespace platform

namespace game {

class RaceFlow {
 public:
  // The flow of the open game scene, or null when there is none.
  static RaceFlow* of(platform::Application& app);
  // The flow announces itself; a later one replaces an earlier one.
  static void registerFlow(platform::Component& owner, RaceFlow& flow);

  virtual void completeLevel() = 0;
  // Ends the run as lost; the game-over panel gives the cause of the loss that started it.
  virtual void loseRun(LossCause cause) = 0;
  // The level being raced (1 to 15) and the jeep chosen in the garage (1 to 5).
  virtual int32_t raceLevel() const = 0;
  virtual int32_t selectedJeep() const = 0;
  // True from a level's completion until the next scene load: the cars drift to a stop.
  virtual bool finishingLevel() const = 0;
  // The HUD animator whose "nos" parameter shows a boost.
  virtual platform::Animator* boostDisplay() const = 0;

 protected:
  RaceFlow() = default;
  RaceFlow(const RaceFlow&) = default;
  RaceFlow& operator=(const RaceFlow&) = default;
  ~RaceFlow() = default;
};

}  // namespace game
