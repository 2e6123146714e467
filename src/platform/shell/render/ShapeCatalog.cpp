#include "platform/shell/render/ShapeCatalog.h"

#include "platform/shell/render/ShapeBuilders.h"

#include <array>
#include <utility>

namespace platform::shell {

namespace {

using Builder = void (*)(MeshBuilder&);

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

Builder find(std::string_view name) {
  for (const auto& [shapeName, builder] : kShapes)
    if (shapeName == name) return builder;
  return nullptr;
}

}  // namespace

bool isKnownShape(std::string_view name) {
  return find(name) != nullptr;
}

std::vector<std::string_view> knownShapes() {
  std::vector<std::string_view> names;
  for (const auto& shape : kShapes) names.push_back(shape.first);
  return names;
}

MeshData buildShape(std::string_view name) {
  MeshBuilder b;
  const Builder builder = find(name);
  (builder ? builder : shapes::box)(b);
  return b.take();
}

}  // namespace platform::shell
