#pragma once
// The road strip of a path as a triangle mesh: rows across the centre line, each vertex on the
// ground (slightly above it), triangles facing up.

#include "platform/render/Mesh.h"
#include "platform/terrain/PathCentreLine.h"

namespace platform {

class Terrain;

// Vertices come out in the space that `worldToLocal` maps to (the mesh object's own). Without a
// terrain the strip lies level across at the centre line's heights.
void buildPathStrip(Mesh& mesh, const PathCentreLine& line, Terrain* terrain,
                    const glm::mat4& worldToLocal);

}  // namespace platform
