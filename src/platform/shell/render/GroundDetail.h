#pragma once
// How coarse a chunk of the ground is drawn: along each axis, as coarse as the distance allows
// (far away, the haze hides what a coarser step leaves out), and coarser still while a step of
// its surface shows no longer than a few dozen pixels. Ground seen at a grazing angle is
// squeezed along the view, so there it is coarse along the view and fine across it.

#include "platform/shell/render/CameraView.h"
#include "platform/shell/render/TerrainMesh.h"

#include <glm/glm.hpp>

namespace platform::shell {

// `chunk`'s bounds are in the world (its terrain's corner added); `cell` is the terrain's
// distance between samples along x and z; `pictureHeight` is in pixels.
ChunkDetail groundDetail(const CameraView& view, float pictureHeight, const TerrainChunk& chunk,
                         glm::vec3 lo, glm::vec3 hi, glm::vec2 cell);

}  // namespace platform::shell
