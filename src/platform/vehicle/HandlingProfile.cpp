/*
 * Keeps the fixed table of profiles and looks them up by number, with speeds and angles converted
 * to m/s and radians at compile time.
 */
#include "platform/vehicle/HandlingProfile.h"

#include <cstddef>

namespace platform {

namespace {
constexpr float kmh(float v) {
  return v / 3.6f;
}
constexpr float degrees(float d) {
  return d * 3.14159265f / 180.0f;
}

// Row order sets the profile number, and values follow the struct's field order.
constexpr std::array<HandlingProfile, kProfileCount> kProfiles = {{
    {kmh(90.0f), 140.0f, 1.00f, 3000.0f, degrees(34.0f), 1.25f, 1.05f},
    {kmh(105.0f), 186.0f, 1.06f, 3300.0f, degrees(34.0f), 1.3f, 1.06f},
    {kmh(120.0f), 240.0f, 1.12f, 3600.0f, degrees(35.0f), 1.35f, 1.08f},
    {kmh(135.0f), 300.0f, 1.20f, 3900.0f, degrees(35.0f), 1.4f, 1.1f},
    {kmh(150.0f), 370.0f, 1.30f, 4300.0f, degrees(36.0f), 1.5f, 1.12f},
}};
}  // namespace

bool validProfile(int number) {
  return number >= 1 && number <= kProfileCount;
}

const HandlingProfile& handlingProfile(int number) {
  // Numbers outside the range, such as 0 or 6, get the first row.
  return kProfiles[static_cast<size_t>(validProfile(number) ? number - 1 : 0)];
}

}  // namespace platform
