#include "platform/vehicle/Surface.h"

#include <array>

namespace platform {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"road", "grass", "mud", "sand"};
}  // namespace

std::string_view surfaceName(SurfaceKind kind) {
  return kNames[static_cast<size_t>(kind)];
}

std::optional<SurfaceKind> surfaceNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SurfaceKind>(i);
  return std::nullopt;
}

}  // namespace platform
