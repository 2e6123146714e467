/*
 * Builds GPU meshes when they are first asked for and hands out the stored ones after that. Shapes
 * are kept by name and stay, while terrains and custom meshes are kept by object handle and
 * rebuilt when their version changes. Each request marks its entry as seen, and endFrame drops the
 * entries that were not, so it has to run once after all of a frame's requests. References to
 * terrains and custom meshes should not be held beyond it.
 */
#include "platform/shell/render/GpuCache.h"

#include "platform/render/Mesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/render/RoadEdges.h"
#include "platform/shell/render/ShapeCatalog.h"
#include "platform/shell/render/TerrainMesh.h"
#include "platform/shell/render/TerrainSurround.h"
#include "platform/terrain/Terrain.h"

#include <cmath>

namespace platform::shell {

// Makes a script-built mesh fit to upload. If the normals do not match the positions in number,
// all are replaced by straight up.
MeshData meshData(const Mesh& mesh) {
  MeshData data;
  data.positions = mesh.vertices;
  data.normals = mesh.normals;
  if (data.normals.size() != data.positions.size())
    data.normals.assign(data.positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
  const size_t count = data.positions.size();
  // Adding 2 to i, instead of taking 2 from the unsigned size, keeps an empty list from wrapping
  // round. Leftover indices are ignored, so 8 make two triangles, and a triangle with any index
  // out of range is dropped whole.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a < count && b < count && c < count) data.indices.insert(data.indices.end(), {a, b, c});
  }
  return data;
}

// Renumbers the vertices so that each chunk's lie together, copying those that chunks share: a
// vertex used by two chunks ends up in the mesh twice. Indices keep their places in the list, so
// the chunks' ranges stay valid. A mesh whose normals or colours do not match its positions is
// left as it was.
void giveChunksTheirOwnVertices(TerrainGeometry& geometry) {
  const MeshData& in = geometry.mesh;
  const size_t count = in.positions.size();
  if (in.normals.size() != count || in.colours.size() != count) return;
  MeshData out;
  out.indices.assign(in.indices.size(), 0);
  // Each old vertex's new number in the chunk being renumbered, or none yet.
  constexpr uint32_t kNone = UINT32_MAX;
  std::vector<uint32_t> local(count, kNone);
  std::vector<uint32_t> used;
  const auto renumber = [&](IndexRange range) {
    for (uint32_t i = range.first; i < range.first + range.count && i < in.indices.size(); ++i) {
      const uint32_t old = in.indices[i];
      if (old >= count) continue;
      if (local[old] == kNone) {
        local[old] = static_cast<uint32_t>(out.vertexCount());
        used.push_back(old);
        out.positions.push_back(in.positions[old]);
        out.normals.push_back(in.normals[old]);
        out.colours.push_back(in.colours[old]);
      }
      out.indices[i] = local[old];
    }
  };
  for (const TerrainChunk& chunk : geometry.chunks) {
    // Resets only the entries the last chunk touched, which spares clearing the whole table for
    // every chunk. The detail levels and skirts of one chunk share the numbering, so they share
    // vertices.
    for (const uint32_t old : used) local[old] = kNone;
    used.clear();
    for (const auto& alongX : chunk.detail)
      for (const IndexRange& range : alongX) renumber(range);
    for (const auto& skirts : chunk.skirts)
      for (const IndexRange& range : skirts) renumber(range);
  }
  // `in` refers to this same mesh, so it can be replaced only once all the reading is done.
  geometry.mesh = std::move(out);
}

const GpuMesh& GpuCache::shape(const std::string& name) {
  auto it = shapes_.find(name);
  if (it == shapes_.end()) {
    it = shapes_.emplace(name, std::make_unique<GpuMesh>(buildShape(name))).first;
    ++uploads_.shapes;
  }
  return *it->second;
}

// A name without a far version is stored as null, so buildFarShape is asked only once for it, and
// the full shape is returned instead.
const GpuMesh& GpuCache::farShape(const std::string& name) {
  auto it = farShapes_.find(name);
  if (it == farShapes_.end()) {
    std::optional<MeshData> far = buildFarShape(name);
    it = farShapes_.emplace(name, far ? std::make_unique<GpuMesh>(*far) : nullptr).first;
    if (far) ++uploads_.shapes;
  }
  return it->second ? *it->second : shape(name);
}

void GpuCache::buildAllShapes() {
  for (std::string_view name : knownShapes()) {
    (void)shape(std::string(name));
    (void)farShape(std::string(name));
  }
}

// The generation fills the key's high half and the index the low, so a new object that reuses an
// old one's index gets an entry of its own. A first request creates an empty entry, which the
// caller has to fill.
template <class T>
GpuCache::Entry<T>& GpuCache::entryFor(Entries<T>& entries, const SceneObject& object) {
  const ObjectHandle h = object.handle();
  Entry<T>& entry = entries[(static_cast<uint64_t>(h.generation) << 32) | h.index];
  entry.seen = true;
  return entry;
}

namespace {

// Changes whenever a road on the terrain is added, removed or rebuilt.
uint64_t roadsKey(const std::vector<const GroundRoad*>& roads) {
  // Multiplying before each addition makes the order count as well, so the same roads listed in
  // another order also lead to a repaint.
  uint64_t key = roads.size();
  for (const GroundRoad* road : roads) {
    const ObjectHandle h = road->object->handle();
    key = key * 1000003u + ((static_cast<uint64_t>(h.generation) << 32) | h.index);
    key = key * 1000003u + road->mesh->version + 1;
  }
  return key;
}

}  // namespace

// Works in two stages: the geometry is rebuilt when the terrain's version changes, the road edges
// are painted when that happened or the roads differ. A changed road thus repaints and uploads the
// kept ground without building the terrain again.
const GpuTerrain& GpuCache::terrain(const SceneObject& object, Terrain& terrain,
                                    const std::vector<GroundRoad>& roads) {
  auto& entry = entryFor(terrains_, object);
  const bool rebuilt = !entry.gpu.mesh || entry.version != terrain.version();
  if (rebuilt) {
    TerrainGeometry geometry = terrainGeometry(terrain);
    giveChunksTheirOwnVertices(geometry);
    entry.gpu.indices = std::move(geometry.mesh.indices);
    // A moved-from vector may hold anything, so it is emptied before the mesh is kept as `ground`,
    // which is to carry vertices only.
    geometry.mesh.indices.clear();
    entry.gpu.ground = std::move(geometry.mesh);
    entry.gpu.chunks = std::move(geometry.chunks);
    SurroundGeometry surround = terrainSurround(terrain);
    entry.gpu.surround = std::make_unique<GpuMesh>(surround.mesh);
    entry.gpu.surroundPieces = std::move(surround.pieces);
    entry.gpu.cliff = surround.cliff;
    entry.gpu.edge = terrainEdge(terrain);
    entry.version = terrain.version();
    ++uploads_.terrains;
  }
  std::vector<const GroundRoad*>& laid = laid_;
  // Reuses the member's storage between calls. The pointers lead into `roads` and are good only
  // during this call.
  laid.clear();
  for (const GroundRoad& road : roads)
    if (road.terrain == &terrain) laid.push_back(&road);
  const uint64_t key = roadsKey(laid);
  // A rebuilt ground has lost its paint, so it is painted even if the roads' key is the same.
  if (rebuilt || entry.gpu.roadsPainted != key) {
    const RoadEdges edges(object.position(), glm::vec2(terrain.size.x, terrain.size.z), laid);
    paintRoadEdges(entry.gpu.ground, edges);
    entry.gpu.mesh = std::make_unique<GpuMesh>(entry.gpu.ground);
    entry.gpu.roadColour = edges.colour();
    entry.gpu.roadsPainted = key;
    ++uploads_.roadPaints;
  }
  return entry.gpu;
}

const GpuMesh& GpuCache::custom(const SceneObject& object, const Mesh& mesh) {
  auto& entry = entryFor(customs_, object);
  // Version 0 is a mesh never rebuilt; it still has to be uploaded once.
  if (!entry.gpu || entry.version != mesh.version + 1) {
    entry.gpu = std::make_unique<GpuMesh>(meshData(mesh));
    entry.version = mesh.version + 1;
    ++uploads_.meshes;
  }
  return *entry.gpu;
}

void GpuCache::endFrame() {
  dropUnseen(terrains_);
  dropUnseen(customs_);
}

// An entry last requested in frame 1 has its mark cleared at the end of frame 1 and is erased at
// the end of frame 2, which frees its GPU meshes.
template <class T>
void GpuCache::dropUnseen(Entries<T>& entries) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (!it->second.seen) {
      it = entries.erase(it);
    } else {
      it->second.seen = false;
      ++it;
    }
  }
}

}  // namespace platform::shell
