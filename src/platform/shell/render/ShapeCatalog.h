#pragma once
// The named shapes a MeshFilter can ask for. Unit solids (box, sphere, cylinder, cone) are
// centred on the origin with a size of 1, so the object's scale sizes them. Props (tree, rock,
// deer, windmill, sign, post, arch, gate) are in metres, stand on the origin and face +Z.
// The jeep body is centred on its car, with the wheels (radius 0.4 m) as separate children;
// water is a flat disc of diameter 1 at y = 0; the arrow lies flat and points along +Z.

#include "platform/shell/render/MeshData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform::shell {

// Unknown names give a unit box, so a typo shows up as a box rather than as nothing.
MeshData buildShape(std::string_view name);
bool isKnownShape(std::string_view name);
// Every name the catalogue knows.
std::vector<std::string_view> knownShapes();
// A cheaper stand-in for the shape when it is seen from far away, a few pixels across, for the
// shapes whose detail is lost there; nothing for the others.
std::optional<MeshData> buildFarShape(std::string_view name);

}  // namespace platform::shell
