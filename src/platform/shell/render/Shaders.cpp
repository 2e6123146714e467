#include "platform/shell/render/Shaders.h"

namespace platform::shell::glsl {

namespace {

// Shared by the lit and sky passes: fog, and the conversions of the colour pipeline (lighting
// is done in linear light; scene colours are given as they look on screen). A gamma of 2 and
// a hash without sines keep the per-pixel work small enough for a software rasteriser.
constexpr const char* kCommon = R"(
uniform vec3 uFogColour;
uniform float uFogDensity;
vec3 toLinear(vec3 c) { return c * c; }
vec3 toScreen(vec3 c) { return sqrt(max(c, vec3(0.0))); }
float fogAmount(float distance) {
  float d = distance * uFogDensity;
  return 1.0 - exp(-d * d);
}
// Value noise: random values at the points of a square lattice, blended smoothly between them.
// A lattice point's value is hashed from a part along each axis, worked out once for both of a
// cell's columns and both its rows, and a cheap mix of the two.
float cornerHash(float x, float z) { return fract(x * z * (x + z)); }
float valueNoise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  vec4 axes = 50.0 * fract(vec4(i, i + 1.0) * 0.3183099 + vec4(0.71, 0.113, 0.71, 0.113));
  return mix(mix(cornerHash(axes.x, axes.y), cornerHash(axes.z, axes.y), u.x),
             mix(cornerHash(axes.x, axes.w), cornerHash(axes.z, axes.w), u.x), u.y);
}
)";

// Sunlight, sky and ground ambient and the nearest point lights on a surface, in linear light.
constexpr const char* kLighting = R"(
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightPositions[MAX_LIGHTS];  // xyz, range
uniform vec3 uLightColours[MAX_LIGHTS];    // colour times intensity
vec3 diffuseLight(vec3 world, vec3 n) {
  vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  light += uSunColour * max((dot(n, uTowardsSun) + 0.1) / 1.1, 0.0);
  for (int i = 0; i < uLightCount; ++i) {
    vec3 d = uLightPositions[i].xyz - world;
    float distance = length(d);
    float fade = clamp(1.0 - distance / max(uLightPositions[i].w, 0.001), 0.0, 1.0);
    light += uLightColours[i] * fade * fade * max(dot(n, d / max(distance, 0.001)), 0.0);
  }
  return light;
}
)";

// What a mesh's vertex shader is given: its vertices and where it stands in the view.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
uniform mat4 uModel;
uniform mat4 uViewProjection;
)";

std::string lightingHeader() {
  return std::string(kCommon) + "#define MAX_LIGHTS " + std::to_string(kMaxPointLights) + "\n" +
         kLighting;
}

}  // namespace

// Objects and roads are lit at their vertices too (their faces are flat or, for roads, finely
// cut). Per pixel: on shapes the sun's highlight, which moves across a face; on meshes laid on
// the ground a grain. A program for each, since a software rasteriser runs both sides of a
// branch.
std::string litVertex() {
  return lightingHeader() + kMeshInputs + R"(
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColour;
out vec3 vLight;
out float vFog;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColour = aColour;
  // Lit from the side the camera sees, as a face seen from behind would be.
  vec3 n = normalize(vNormal);
  if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
  vLight = diffuseLight(vWorld, n);
  vFog = fogAmount(length(vWorld - uCameraPosition));
  gl_Position = uViewProjection * world;
}
)";
}

std::string litFragment(LitFinish finish) {
  return std::string("#define GRAINED ") + (finish == LitFinish::Grained ? "1" : "0") + "\n" +
         lightingHeader() + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColour;
in vec3 vLight;
in float vFog;
uniform vec4 uTint;
uniform float uEmissive;
#if GRAINED
uniform float uGrain;
#else
uniform float uShine;
#endif
out vec4 fragColour;
void main() {
  vec3 base = mix(vColour.rgb, uTint.rgb * vColour.rgb, vColour.a);
#if GRAINED
  base *= 1.0 + uGrain * (valueNoise(vWorld.xz * 1.7) - 0.5);
#endif
  vec3 albedo = toLinear(base);
  vec3 lit = albedo * vLight;
#if !GRAINED
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 halfway = normalize(uTowardsSun + normalize(uCameraPosition - vWorld));
  // The highlight's power of 48 by squaring: a software rasteriser's pow costs far more.
  float h2 = max(dot(n, halfway), 0.0);
  h2 *= h2;
  float h16 = h2 * h2; h16 *= h16; h16 *= h16;
  lit += uSunColour * uShine * (h16 * h16 * h16) * step(0.0, dot(n, uTowardsSun));
#endif
  vec3 colour = toScreen(mix(lit, albedo * 1.6, clamp(uEmissive, 0.0, 1.0)));
  fragColour = vec4(mix(colour, uFogColour, vFog), uTint.a);
}
)";
}

// The ground is the largest surface of most frames and is smooth and finely sampled, so it is
// lit at its vertices: a software rasteriser is left with the road's edge, a grain and the fog
// per pixel. Lit in linear light, which on screen is the colour times the root of the light.
// A vertex colour's alpha is its signed distance to the edge of a road, in metres, and
// aGradient the direction in which that grows.
//
// A road's edge is softened over what a pixel spans of that distance there. That is found at
// the vertices, on the ground's plane through each: a pixel to the side and one up, carried
// along the eye's rays onto that plane, and measured along the gradient. Found per pixel
// (fwidth), it cost a software rasteriser about a fifteenth of the race's frame.
std::string terrainVertex() {
  return lightingHeader() + kMeshInputs + R"(
layout(location = 3) in vec2 aGradient;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;
uniform float uPixelSize;  // across a pixel, one metre ahead of the eye
out vec2 vGround;
out vec3 vColour;
out float vRoadEdge;
out float vRoadSoft;
out vec3 vLight;
out float vFog;
const float kSoftest = 0.1;  // metres: the edge's own softness, near
// Far off, the distance is drawn straight between samples metres apart; softened by more
// than this, a far road fades into the grass.
const float kSoftestFar = 1.0;
// How much the distance changes from the vertex `v` (from the eye) to where the ray through
// `v + step` meets the plane through v facing `n`; beyond the plane's horizon, the most.
float change(vec3 v, vec3 step, vec3 n, vec2 gradient) {
  float height = -dot(n, v), rayDown = -dot(n, v + step);
  if (!(height > 0.0) || !(rayDown > height * 0.01)) return 2.0 * kSoftestFar;
  vec3 moved = (v + step) * (height / rayDown) - v;
  return abs(dot(gradient, moved.xz));
}
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);  // a terrain is only ever moved
  vGround = world.xz;
  vColour = aColour.rgb;
  vRoadEdge = aColour.a;
  vec3 n = normalize(aNormal);
  vec3 v = world.xyz - uCameraPosition;
  float pixel = uPixelSize * max(dot(v, uCameraForward), 0.0);
  float across = change(v, uCameraRight * pixel, n, aGradient) +
                 change(v, uCameraUp * pixel, n, aGradient);
  vRoadSoft = clamp(across * 0.5, kSoftest, kSoftestFar);
  vLight = sqrt(diffuseLight(world.xyz, n));
  vFog = fogAmount(length(v));
  gl_Position = uViewProjection * world;
}
)";
}

std::string terrainFragment() {
  return std::string(kCommon) + R"(
in vec2 vGround;
in vec3 vColour;
in float vRoadEdge;
in float vRoadSoft;
in vec3 vLight;
in float vFog;
uniform vec3 uRoadColour;
out vec4 fragColour;
void main() {
  // Roads are painted in where the distance to their edge falls below zero, the edge 20 cm
  // soft, or a pixel if that is wider (up to 2 m); their colour and a finer grain than the
  // grass's. One grain a pixel: a software rasteriser runs both sides of a branch.
  float road = 1.0 - smoothstep(-vRoadSoft, vRoadSoft, vRoadEdge);
  float grain = valueNoise(vGround * mix(0.6, 1.7, road));
  vec3 base = mix(vColour, uRoadColour, road) * (mix(0.88, 0.89, road) + mix(0.24, 0.22, road) * grain);
  fragColour = vec4(mix(base * vLight, uFogColour, vFog), 1.0);
}
)";
}

// The sky's colour depends on the direction of the view ray only. Its gradient, from the haze
// at the horizon up to the zenith, is worked out at the vertices: a software rasteriser is left
// with the sun's disc and glow per pixel, and only in views that can see them (their powers are
// taken by squaring). Its triangles make a dome round the eye down to the lowest elevation where
// the sky can show (the ground hides the rest), from gl_VertexID: kSkySegments round, kSkyBands
// from that elevation up to the zenith, two triangles each. The bands lie closer together just
// over the horizon, where the gradient bends the most, so that drawn straight across each it
// keeps within a few shades of its curve. The lowest elevation is given for each corner between
// two segments; the straight edges between them never rise above what the corners were given
// for. A draw can keep only the quads within the sun glow's reach, or only those past it, so
// that the glow is shaded only where it can show; the others are moved out of view.
std::string skyVertex() {
  return "#define SEGMENTS " + std::to_string(kSkySegments) + "\n#define BANDS " +
         std::to_string(kSkyBands) + "\n#define GLOW_REACH_DEGREES " +
         std::to_string(kSunGlowReachDegrees) + "\n" + R"(
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uLowest[SEGMENTS];  // radians, at each corner round
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uFogColour;
uniform vec3 uTowardsSun;
uniform int uQuads;  // 0: all, 1: those near the sun, 2: those away from it
out vec3 vRay;
out vec3 vColour;
const int kCornerSegment[6] = int[6](0, 1, 0, 1, 1, 0);
const int kCornerBand[6] = int[6](0, 0, 1, 0, 1, 1);
const float kHazeFull = -0.25;  // the height of a ray where the haze below the horizon is full
// The elevation of band edge `band` over a corner whose lowest elevation is `lowest`. Under the
// horizon the gradient runs straight to the full haze, so a band or two reach there; over it
// the gradient follows the root of a ray's height, so the bands are even in that root.
float bandElevation(int band, float lowest) {
  float low = sin(lowest);
  int under = low >= 0.0 ? 0 : low >= kHazeFull ? 1 : 2;
  if (band <= under) {
    if (band == 0) return lowest;
    return band == under ? 0.0 : asin(kHazeFull);
  }
  float from = under > 0 ? 0.0 : sqrt(low);
  float root = mix(from, 1.0, float(band - under) / float(BANDS - under));
  return asin(min(root * root, 1.0));
}
vec3 rayAt(int band, int seam) {
  float around = float(seam) * (6.2831853 / float(SEGMENTS));
  float elevation = bandElevation(band, uLowest[seam % SEGMENTS]);
  return vec3(cos(elevation) * sin(around), sin(elevation), cos(elevation) * cos(around));
}
// Whether any ray across the quad comes within the glow's reach of the sun. Its corners are the
// furthest points from its middle direction, so the cap round that through them holds it all.
bool nearSun(int band, int segment) {
  vec3 a = rayAt(band, segment), b = rayAt(band, segment + 1);
  vec3 c = rayAt(band + 1, segment), d = rayAt(band + 1, segment + 1);
  vec3 middle = normalize(a + b + c + d);
  float across = acos(clamp(min(min(dot(middle, a), dot(middle, b)),
                                min(dot(middle, c), dot(middle, d))), -1.0, 1.0));
  return acos(clamp(dot(middle, uTowardsSun), -1.0, 1.0)) - across <
         radians(float(GLOW_REACH_DEGREES));
}
void main() {
  int quad = gl_VertexID / 6, corner = gl_VertexID % 6;
  int band = quad / SEGMENTS, segment = quad % SEGMENTS;
  if (uQuads != 0 && nearSun(band, segment) != (uQuads == 1)) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // out of view, so the triangle is dropped
    vRay = vec3(0.0);
    vColour = vec3(0.0);
    return;
  }
  vRay = rayAt(band + kCornerBand[corner], segment + kCornerSegment[corner]);
  float up = vRay.y;
  vec3 colour = mix(uHorizon, uZenith, sqrt(clamp(up, 0.0, 1.0)));
  vColour = mix(colour, uFogColour * 0.92, clamp(-up * 4.0, 0.0, 1.0));
  vec4 p = uViewProjection * vec4(uEye + vRay, 1.0);
  gl_Position = p.xyww;  // on the far plane: only where nothing else was drawn
}
)";
}

std::string skyFragment(bool withSun) {
  return std::string("#define SUN ") + (withSun ? "1" : "0") + "\n" + R"(
in vec3 vRay;
in vec3 vColour;
uniform vec3 uTowardsSun;
uniform vec3 uSunColour;
out vec4 fragColour;
void main() {
  vec3 colour = vColour;
#if SUN
  vec3 ray = normalize(vRay);
  float s = max(dot(ray, uTowardsSun), 0.0);
  float s8 = s * s; s8 *= s8; s8 *= s8;
  float s16 = s8 * s8;
  float s1024 = s16 * s16; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024; s1024 *= s1024;
  colour += uSunColour * (s1024 * 1.5 + s16 * s8 * 0.18);
#endif
  fragColour = vec4(colour, 1.0);
}
)";
}

std::string glowVertex() {
  return R"(
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec3 uCentre;
uniform float uSize;
out vec2 vCorner;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vCorner = corner;
  vec4 centre = uView * vec4(uCentre, 1.0);
  // Pulled towards the eye a little so that the glow is not cut by its own lamp.
  centre.xyz += normalize(-centre.xyz) * uSize * 0.3;
  gl_Position = uProjection * (centre + vec4(corner * uSize, 0.0, 0.0));
}
)";
}

std::string glowFragment() {
  return R"(
in vec2 vCorner;
uniform vec3 uColour;
uniform float uStrength;
out vec4 fragColour;
void main() {
  float r2 = dot(vCorner, vCorner);
  float glow = exp(-r2 * 5.0) * 0.85 + exp(-r2 * 40.0) * 0.6;
  fragColour = vec4(uColour * glow * uStrength, 1.0);
}
)";
}

}  // namespace platform::shell::glsl
