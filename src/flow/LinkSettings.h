#pragma once
// Addresses the menu opens in the player's browser.

#include <string_view>

namespace game::links {

inline constexpr std::string_view kStorePage = "https://jeep-racing.example/store";
inline constexpr std::string_view kPrivacyPolicy = "https://jeep-racing.example/privacy";

}  // namespace game::links
