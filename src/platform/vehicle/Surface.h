#pragma once
// The kinds of ground a wheel can stand on and how each one holds a tyre. Road is what a car
// without a surface map drives on.

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class SurfaceKind : uint8_t { Road, Grass, Mud, Sand };

// "road", "grass", "mud", "sand": the names scenes and the console use.
std::span<const std::string_view> enumNames(SurfaceKind);
bool knownSurface(SurfaceKind kind);

struct SurfaceGrip {
  float grip;               // share of the tyre's grip on the road
  float rollingResistance;  // share of the car's weight that holds it back
  float topSpeedShare;      // share of the car's top speed the soft ground lets it reach
};

// An unknown kind holds like the road.
const SurfaceGrip& surfaceGrip(SurfaceKind kind);

}  // namespace platform
