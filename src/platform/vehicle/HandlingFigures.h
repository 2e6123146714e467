#pragma once
// What a handling profile gives on a flat road, worked out from the drivetrain, the rolling
// resistance and the body's damping (the tyres are taken to hold): the figures the garage shows.
// Tests hold them to what the simulated cars do.

namespace platform {

struct HandlingFigures {
  float topSpeedKmh;
  float secondsTo60;   // 0 to 60 km/h at full throttle
  float grip;          // tyre friction on the road
  float boostPercent;  // extra torque while the turbo runs
};

// Profiles 1..5; any other number gives profile 1's figures.
HandlingFigures handlingFigures(int profile);

}  // namespace platform
