/*
 * Tables indexed by a ground kind's numeric value supply its name and its grip figures.
 */
#include "platform/vehicle/Surface.h"

#include <array>

namespace platform {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"road", "grass", "mud", "sand"};
// Rows must keep the enum's order, as kNames does: mud, value 2, reads {0.55, 0.2, 0.5}.
constexpr std::array<SurfaceGrip, 4> kGrip = {{
    {1.0f, 0.015f, 1.0f},
    {0.8f, 0.08f, 0.72f},
    {0.55f, 0.2f, 0.5f},
    {0.7f, 0.14f, 0.6f},
}};
}  // namespace

std::span<const std::string_view> enumNames(SurfaceKind) {
  return kNames;
}

bool knownSurface(SurfaceKind kind) {
  return static_cast<size_t>(kind) < kNames.size();
}

const SurfaceGrip& surfaceGrip(SurfaceKind kind) {
  return kGrip[knownSurface(kind) ? static_cast<size_t>(kind) : 0];
}

}  // namespace platform
