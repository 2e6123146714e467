#include "platform/shell/render/TerrainMesh.h"

#include "platform/shell/render/GroundColours.h"
#include "platform/shell/render/RoadEdges.h"
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace platform::shell {

namespace {

// Metres a skirt reaches below the deepest step between two levels of detail along its side:
// every pixel of it is hidden, yet each is rasterised, so it is kept as short as it can be.
constexpr float kSkirtMargin = 0.1f;

class Builder {
 public:
  // The spacings divide by n_ - 1, so the resolution must be at least 2. They also read n_ and
  // size_, which therefore have to stay declared before them.
  explicit Builder(Terrain& terrain)
      : samples_(terrain.samples()),
        n_(terrain.resolution),
        size_(terrain.size),
        dx_(size_.x / static_cast<float>(n_ - 1)),
        dz_(size_.z / static_cast<float>(n_ - 1)) {}

  TerrainGeometry build() {
    addSamples();
    const int across = (n_ - 2) / kChunkCells + 1;
    for (int z0 = 0, cz = 0; z0 < n_ - 1; z0 += kChunkCells, ++cz)
      for (int x0 = 0, cx = 0; x0 < n_ - 1; x0 += kChunkCells, ++cx) {
        addChunk(x0, z0);
        const int i = cz * across + cx;
        out_.chunks.back().neighbours = {
            cz > 0 ? i - across : kNoNeighbour, cz + 1 < across ? i + across : kNoNeighbour,
            cx > 0 ? i - 1 : kNoNeighbour, cx + 1 < across ? i + 1 : kNoNeighbour};
      }
    return std::move(out_);
  }

 private:
  float height(int ix, int iz) const {
    ix = std::clamp(ix, 0, n_ - 1);
    iz = std::clamp(iz, 0, n_ - 1);
    return samples_[static_cast<size_t>(iz * n_ + ix)] * size_.y;
  }
  uint32_t at(int ix, int iz) const { return static_cast<uint32_t>(iz * n_ + ix); }

  void addSamples() {
    MeshData& m = out_.mesh;
    m.positions.reserve(static_cast<size_t>(n_ * n_));
    m.normals.reserve(static_cast<size_t>(n_ * n_));
    m.colours.reserve(static_cast<size_t>(n_ * n_));
    const float top = std::max(size_.y, 1e-3f);
    for (int iz = 0; iz < n_; ++iz)
      for (int ix = 0; ix < n_; ++ix) {
        const glm::vec3 p(static_cast<float>(ix) * dx_, height(ix, iz),
                          static_cast<float>(iz) * dz_);
        const float hx = height(ix + 1, iz) - height(ix - 1, iz);
        const float hz = height(ix, iz + 1) - height(ix, iz - 1);
        const glm::vec3 n = glm::normalize(glm::vec3(-hx * dz_, 2.0f * dx_ * dz_, -hz * dx_));
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colours.push_back(offRoad(groundColour(p.y / top, 1.0f - n.y, {p.x, p.z})));
      }
  }

  // A sample's twin hanging `depth` below it, made once and shared by the chunks on either side.
  uint32_t skirtVertex(uint32_t top, float depth) {
    auto [it, isNew] = skirt_.try_emplace({top, depth}, out_.mesh.vertexCount());
    if (isNew) {
      out_.mesh.positions.push_back(out_.mesh.positions[top] - glm::vec3(0.0f, depth, 0.0f));
      out_.mesh.normals.push_back(out_.mesh.normals[top]);
      out_.mesh.colours.push_back(out_.mesh.colours[top]);
    }
    return it->second;
  }

  // Sample indices from `first` to `last` every `step`, always ending on `last`.
  static std::vector<int> line(int first, int last, int step) {
    // A span that the step does not divide ends in a shorter cell: line(32, 50, 4) gives 32, 36,
    // 40, 44, 48, 50.
    std::vector<int> points;
    for (int i = first; i < last; i += step) points.push_back(i);
    points.push_back(last);
    return points;
  }

  void addChunk(int x0, int z0) {
    const int x1 = std::min(x0 + kChunkCells, n_ - 1), z1 = std::min(z0 + kChunkCells, n_ - 1);
    TerrainChunk chunk;
    chunk.lo = {static_cast<float>(x0) * dx_, 1e9f, static_cast<float>(z0) * dz_};
    chunk.hi = {static_cast<float>(x1) * dx_, -1e9f, static_cast<float>(z1) * dz_};
    for (int iz = z0; iz <= z1; ++iz)
      for (int ix = x0; ix <= x1; ++ix) {
        const float h = height(ix, iz);
        chunk.lo.y = std::min(chunk.lo.y, h);
        chunk.hi.y = std::max(chunk.hi.y, h);
        if (ix < x1)
          chunk.steepestStep = std::max(chunk.steepestStep, std::abs(height(ix + 1, iz) - h));
        if (iz < z1)
          chunk.steepestStep = std::max(chunk.steepestStep, std::abs(height(ix, iz + 1) - h));
      }
    const std::array<float, kChunkSides> depths = {
        skirtDepth(x0, x1, [&](int i) { return height(i, z0); }),
        skirtDepth(x0, x1, [&](int i) { return height(i, z1); }),
        skirtDepth(z0, z1, [&](int i) { return height(x0, i); }),
        skirtDepth(z0, z1, [&](int i) { return height(x1, i); }),
    };
    chunk.lo.y -= *std::max_element(depths.begin(), depths.end());
    for (size_t level = 0; level < kTerrainDetailLevels; ++level) {
      const std::vector<int> xs = line(x0, x1, 1 << level), zs = line(z0, z1, 1 << level);
      for (size_t other = 0; other < kTerrainDetailLevels; ++other)
        chunk.detail[level][other] = recorded([&] { addSurface(xs, line(z0, z1, 1 << other)); });
      chunk.skirts[level] = {
          recorded([&] { addSkirtAlongX(xs, zs.front(), depths[0]); }),
          recorded([&] { addSkirtAlongX(xs, zs.back(), depths[1]); }),
          recorded([&] { addSkirtAlongZ(xs.front(), zs, depths[2]); }),
          recorded([&] { addSkirtAlongZ(xs.back(), zs, depths[3]); }),
      };
    }
    out_.chunks.push_back(chunk);
  }

  // How deep a skirt along one side must hang: the widest gap, anywhere along the side,
  // between the edges two levels of detail draw there (each runs straight between the samples
  // it keeps). The cliff beyond the terrain's edge keeps every fourth sample, as one of the
  // levels does, so the terrain's outer skirts close the gap to it as well.
  template <class Height>
  static float skirtDepth(int first, int last, Height heightAt) {
    std::array<std::vector<float>, kTerrainDetailLevels> edges;
    for (size_t level = 0; level < kTerrainDetailLevels; ++level) {
      const std::vector<int> kept = line(first, last, 1 << level);
      for (size_t k = 0; k + 1 < kept.size(); ++k) {
        const float a = heightAt(kept[k]), b = heightAt(kept[k + 1]);
        for (int i = kept[k]; i < kept[k + 1]; ++i)
          edges[level].push_back(a + (b - a) * static_cast<float>(i - kept[k]) /
                                         static_cast<float>(kept[k + 1] - kept[k]));
      }
    }
    float gap = 0.0f;
    for (size_t i = 0; i < edges[0].size(); ++i)
      for (size_t a = 0; a < kTerrainDetailLevels; ++a)
        for (size_t b = a + 1; b < kTerrainDetailLevels; ++b)
          gap = std::max(gap, std::abs(edges[a][i] - edges[b][i]));
    return gap + kSkirtMargin;
  }

  // The indices that `add` appends.
  template <class Add>
  IndexRange recorded(Add add) {
    const auto first = static_cast<uint32_t>(out_.mesh.indices.size());
    add();
    return {first, static_cast<uint32_t>(out_.mesh.indices.size()) - first};
  }

  void addSurface(const std::vector<int>& xs, const std::vector<int>& zs) {
    std::vector<uint32_t>& indices = out_.mesh.indices;
    for (size_t j = 0; j + 1 < zs.size(); ++j)
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const uint32_t v00 = at(xs[i], zs[j]), v10 = at(xs[i + 1], zs[j]);
        const uint32_t v01 = at(xs[i], zs[j + 1]), v11 = at(xs[i + 1], zs[j + 1]);
        // Counter-clockwise seen from above (+Y), across the 10-01 diagonal.
        indices.insert(indices.end(), {v00, v01, v10, v11, v10, v01});
      }
  }

  // Both faces of each skirt quad, so that it hides a crack seen from either side.
  void addSkirt(uint32_t a, uint32_t b, float depth) {
    const uint32_t a2 = skirtVertex(a, depth), b2 = skirtVertex(b, depth);
    out_.mesh.indices.insert(out_.mesh.indices.end(), {a, a2, b, b, a2, b2, a, b, a2, b, b2, a2});
  }

  void addSkirtAlongX(const std::vector<int>& xs, int z, float depth) {
    for (size_t i = 0; i + 1 < xs.size(); ++i) addSkirt(at(xs[i], z), at(xs[i + 1], z), depth);
  }

  void addSkirtAlongZ(int x, const std::vector<int>& zs, float depth) {
    for (size_t j = 0; j + 1 < zs.size(); ++j) addSkirt(at(x, zs[j]), at(x, zs[j + 1]), depth);
  }

  const std::vector<float>& samples_;
  int n_;
  glm::vec3 size_;
  float dx_, dz_;
  std::map<std::pair<uint32_t, float>, uint32_t> skirt_;
  TerrainGeometry out_;
};

}  // namespace

TerrainGeometry terrainGeometry(Terrain& terrain) {
  const std::vector<float>& samples = terrain.samples();
  const int n = terrain.resolution;
  // The product is taken in size_t so that a large resolution cannot overflow an int before the
  // comparison. Bad input gives empty geometry with no chunks.
  if (n < 2 || samples.size() != static_cast<size_t>(n) * static_cast<size_t>(n)) return {};
  return Builder(terrain).build();
}

}  // namespace platform::shell
