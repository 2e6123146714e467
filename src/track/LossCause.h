#pragma once
// Why a run was lost, and the line the game-over panel gives for it.

#include <string_view>

namespace game {

enum class LossCause { Water, Rocks, Fall, OtherHazard, Clock, Opponent };

constexpr std::string_view lossText(LossCause cause) {
  switch (cause) {
    case LossCause::Water:
      return "Your jeep went into the water";
    case LossCause::Rocks:
      return "Your jeep crashed into the rocks";
    case LossCause::Fall:
      return "Your jeep fell off the edge";
    case LossCause::OtherHazard:
      return "Your jeep hit a hazard";
    case LossCause::Clock:
      return "Time is up";
    case LossCause::Opponent:
      return "Your Opponent Won";
  }
  return "You Lose";
}

}  // namespace game
