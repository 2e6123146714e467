#pragma once
// The race clock each level starts with, in seconds, for levels 1 to 15: the one table that the
// race set-up, the level designs and the tests read.

#include <array>

namespace game {

inline constexpr std::array<float, 15> kTimeLimits = {300, 300, 200, 250, 250, 300, 250, 250,
                                                      300, 250, 250, 250, 250, 250, 250};

}  // namespace game
