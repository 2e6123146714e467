#pragma once
// GLSL 3.30 sources of the scene passes.

#include <string>

namespace platform::shell::glsl {

// Lit surfaces; `terrain` takes the ground's colour from its vertices as it is.
std::string litVertex();
std::string litFragment(bool terrain);
std::string skyVertex();
std::string skyFragment();
std::string glowVertex();
std::string glowFragment();

inline constexpr int kMaxPointLights = 8;

}  // namespace platform::shell::glsl
