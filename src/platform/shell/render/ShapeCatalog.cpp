/*
 * Turns a shape's name into a mesh by looking up its builder in one of two tables and running it
 * on a fresh MeshBuilder. Names must match exactly. A miss in the full table falls back to a box,
 * while a miss in the far table is reported to the caller.
 */
#include "platform/shell/render/ShapeCatalog.h"

#include "platform/shell/render/ShapeBuilders.h"

#include <array>
#include <utility>

namespace platform::shell {

namespace {

using Builder = void (*)(MeshBuilder&);

// The count must follow the entries: set too high, it leaves entries with an empty name and a null
// builder, which knownShapes would list.
constexpr std::array<std::pair<std::string_view, Builder>, 16> kShapes = {{
    {"box", shapes::box},
    {"sphere", shapes::sphere},
    {"cylinder", shapes::cylinder},
    {"cone", shapes::cone},
    {"water", shapes::water},
    {"arrow", shapes::arrow},
    {"tree", shapes::tree},
    {"rock", shapes::rock},
    {"deer", shapes::deer},
    {"windmill", shapes::windmill},
    {"sign", shapes::sign},
    {"post", shapes::post},
    {"arch", shapes::arch},
    {"gate", shapes::gate},
    {"jeep", shapes::jeep},
    {"wheel", shapes::wheel},
}};

constexpr std::array<std::pair<std::string_view, Builder>, 8> kFarShapes = {{
    {"sphere", shapes::farSphere},
    {"cylinder", shapes::farCylinder},
    {"cone", shapes::farCone},
    {"water", shapes::farWater},
    {"tree", shapes::farTree},
    {"rock", shapes::farRock},
    {"jeep", shapes::farJeep},
    {"wheel", shapes::farWheel},
}};

template <size_t N>
Builder find(const std::array<std::pair<std::string_view, Builder>, N>& table,
             std::string_view name) {
  for (const auto& [shapeName, builder] : table)
    if (shapeName == name) return builder;
  return nullptr;
}

MeshData built(Builder builder) {
  MeshBuilder b;
  builder(b);
  return b.take();
}

}  // namespace

bool isKnownShape(std::string_view name) {
  return find(kShapes, name) != nullptr;
}

// In table order; the views point at string literals, so they stay valid after the call.
std::vector<std::string_view> knownShapes() {
  std::vector<std::string_view> names;
  for (const auto& shape : kShapes) names.push_back(shape.first);
  return names;
}

MeshData buildShape(std::string_view name) {
  const Builder builder = find(kShapes, name);
  return built(builder ? builder : shapes::box);
}

std::optional<MeshData> buildFarShape(std::string_view name) {
  const Builder builder = find(kFarShapes, name);
  if (!builder) return std::nullopt;
  return built(builder);
}

}  // namespace platform::shell
