#pragma once
// GPU copies of what the scene draws: named shapes (built once), terrains and run-time meshes
// (kept per scene object and uploaded again when their version changes). Entries whose object
// was not drawn in a frame are let go at the end of it.

#include "platform/scene/ObjectTable.h"
#include "platform/shell/gl/GpuMesh.h"
#include "platform/shell/render/GroundSkyline.h"
#include "platform/shell/render/RenderWork.h"
#include "platform/shell/render/SceneView.h"
#include "platform/shell/render/TerrainMesh.h"
#include "platform/shell/render/TerrainSurround.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {
struct Mesh;
class SceneObject;
class Terrain;
}  // namespace platform

namespace platform::shell {

// A terrain on the GPU, with where each chunk's triangles are in its index list, what lies
// beyond its edge, and the roads painted into it. The index list stays here: each frame
// hands the GPU the part of it that it draws.
struct GpuTerrain {
  std::unique_ptr<GpuMesh> mesh;  // the vertices
  std::vector<uint32_t> indices;
  std::vector<TerrainChunk> chunks;
  std::unique_ptr<GpuMesh> surround;
  std::vector<SurroundPiece> surroundPieces;
  IndexRange cliff;
  std::vector<EdgeStretch> edge;
  glm::vec3 roadColour{0.0f};
  uint64_t roadsPainted = 0;  // which versions of which road meshes the ground was painted with
  MeshData ground;            // the ground's vertices as uploaded, painted again when roads change
};

class GpuCache {
 public:
  const GpuMesh& shape(const std::string& name);
  // Its stand-in for when it is seen from far away, or the shape itself when it has none.
  const GpuMesh& farShape(const std::string& name);
  // Builds and uploads every named shape and stand-in now, so that none is built in the frame where
  // an object first shows it (a race's first frame would build most of them).
  void buildAllShapes();
  // `roads` are those of the scene view; the ones laid on this terrain go into its mask.
  const GpuTerrain& terrain(const SceneObject& object, Terrain& terrain,
                            const std::vector<GroundRoad>& roads);
  const GpuMesh& custom(const SceneObject& object, const Mesh& mesh);

  void endFrame();
  // What was built or uploaded since the last call.
  Uploads takeUploads() { return std::exchange(uploads_, Uploads{}); }
  // A new application: its object handles mean other objects.
  void clearObjects() {
    terrains_.clear();
    customs_.clear();
  }

 private:
  template <class T>
  struct Entry {
    T gpu;
    uint32_t version = 0;
    bool seen = false;
  };
  template <class T>
  using Entries = std::unordered_map<uint64_t, Entry<T>>;
  template <class T>
  static Entry<T>& entryFor(Entries<T>& entries, const SceneObject& object);
  template <class T>
  static void dropUnseen(Entries<T>& entries);

  std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> shapes_;
  std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> farShapes_;  // null: none
  Entries<GpuTerrain> terrains_;
  Entries<std::unique_ptr<GpuMesh>> customs_;
  Uploads uploads_;
  std::vector<const GroundRoad*> laid_;  // kept for the next frame's terrains
};

// A scene mesh as uploadable data; triangles that name missing vertices are left out.
MeshData meshData(const Mesh& mesh);

// Gives each chunk of the ground a block of vertices of its own (those on its edges copied
// into both chunks), numbered in the order its finest surface first uses them; the chunks'
// index ranges stay where they were. A software rasteriser's vertex cache is keyed by a
// vertex's number modulo a power of two: with the samples in rows as wide as the whole
// terrain (257 of them), the two corners of every cell across its diagonal share a slot and
// are shaded again and again.
void giveChunksTheirOwnVertices(TerrainGeometry& geometry);

}  // namespace platform::shell
