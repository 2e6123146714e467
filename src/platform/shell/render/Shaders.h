#pragma once
// GLSL sources of the scene passes, one for OpenGL 3.3 and OpenGL ES 3.0 (WebGL 2) alike.

#include <string>

namespace platform::shell::glsl {

// Lit surfaces: objects and roads, and the ground, whose colour comes with its vertices.
std::string litVertex();
// Shapes shine with the sun's highlight; meshes laid on the ground have a grain instead.
enum class LitFinish { Shiny, Grained };
std::string litFragment(LitFinish finish);
std::string terrainVertex();
std::string terrainFragment();
std::string skyVertex();
// With the sun's disc and glow, or without them for a view they cannot reach.
std::string skyFragment(bool withSun = true);
std::string glowVertex();
std::string glowFragment();

inline constexpr int kMaxPointLights = 8;
// The sky's dome: segments round the horizon and bands up to the zenith.
inline constexpr int kSkySegments = 32;
inline constexpr int kSkyBands = 10;
inline constexpr int kSkyVertices = kSkySegments * kSkyBands * 6;
// Further from the sun than this its glow adds less than a tenth of a shade of 255.
inline constexpr int kSunGlowReachDegrees = 40;
// Which of the dome's quads a sky draw keeps: all, or those within the glow's reach or past it.
enum class SkyQuads { All = 0, NearSun = 1, AwayFromSun = 2 };

}  // namespace platform::shell::glsl
