#pragma once
// The kinds of ground a wheel can stand on. Road is what a car without a surface map drives on.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class SurfaceKind : uint8_t { Road, Grass, Mud, Sand };

// "road", "grass", "mud", "sand": the names scenes and the console use.
std::string_view surfaceName(SurfaceKind kind);
std::optional<SurfaceKind> surfaceNamed(std::string_view name);

}  // namespace platform
