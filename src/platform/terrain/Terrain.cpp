/*
 * Builds and serves a square grid of normalised heights, scaled by `size.y` only when read. The
 * readers reach the grid through samples(), which generates hills first if the stored one is
 * missing or does not match `resolution`. World queries go from heightAt to heightFromCorner to
 * sampleHeight, and normalAt compares heightAt results. generate() and setSampleHeight() are what
 * raise `version_`; a direct write to `heights` does not.
 */
#include "platform/terrain/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

void Terrain::describe(Registry& r) {
  r.add<Terrain>("Terrain")
      .field("size", &Terrain::size)
      .field("resolution", &Terrain::resolution)
      .field("heights", &Terrain::heights)
      .field("seed", &Terrain::seed)
      .field("hillScale", &Terrain::hillScale);
}

namespace {
// A deterministic pseudo-random value in [0, 1) from an integer (no shared generator state).
float hash01(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  // The low 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding
  // up to it.
  return static_cast<float>(x & 0xffffffU) / static_cast<float>(0x1000000);
}
}  // namespace

// Sums six turned wave patterns per sample, then stretches the result to fill 0..1. The same seed,
// size, resolution and hill scale give the same ground.
void Terrain::generate() {
  // At least 2 samples a side, since the positions below divide by n - 1. The clamped value is
  // stored back because the indexing elsewhere relies on it.
  const int n = std::clamp(resolution, 2, 1025);
  resolution = n;
  heights.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0f);
  const auto s = static_cast<uint32_t>(seed);
  const float scale = std::max(hillScale, 1.0f);
  float phase[6];
  float turn[6];
  for (int k = 0; k < 6; ++k) {
    phase[k] = hash01(s * 31U + static_cast<uint32_t>(k)) * 6.2831853f;
    turn[k] = hash01(s * 17U + 101U + static_cast<uint32_t>(k)) * 3.1415926f;
  }
  float lo = 1e9f, hi = -1e9f;
  for (int iz = 0; iz < n; ++iz)
    for (int ix = 0; ix < n; ++ix) {
      const float x = static_cast<float>(ix) / static_cast<float>(n - 1) * size.x;
      const float z = static_cast<float>(iz) / static_cast<float>(n - 1) * size.z;
      // The first wave repeats every `scale` units. Each later one is half as long and half as
      // high: with 60 the lengths run 60, 30, 15 and so on to 1.875.
      float h = 0.0f, amplitude = 1.0f, frequency = 6.2831853f / scale;
      for (int k = 0; k < 6; ++k) {
        const float u = x * std::cos(turn[k]) + z * std::sin(turn[k]);
        const float v = -x * std::sin(turn[k]) + z * std::cos(turn[k]);
        h += amplitude * std::sin(u * frequency + phase[k]) *
             std::cos(v * frequency * 0.7f + phase[k]);
        amplitude *= 0.5f;
        frequency *= 2.0f;
      }
      heights[static_cast<size_t>(iz * n + ix)] = h;
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
  // A flat result has no range; dividing by 1 then gives zeros instead of NaN.
  const float range = hi > lo ? hi - lo : 1.0f;
  for (float& h : heights) h = (h - lo) / range;
  ++version_;
}

const std::vector<float>& Terrain::samples() {
  // A negative resolution makes the product 0, and the test below then regenerates.
  const auto want = static_cast<size_t>(resolution) * static_cast<size_t>(std::max(resolution, 0));
  if (heights.empty() || resolution < 2 || heights.size() != want) generate();
  return heights;
}

float Terrain::cellSize() const {
  return resolution > 1 ? size.x / static_cast<float>(resolution - 1) : size.x;
}

float Terrain::sampleHeight(int32_t ix, int32_t iz) {
  // Must come before the clamps: generating can change `resolution`.
  const auto& h = samples();
  ix = std::clamp(ix, 0, resolution - 1);
  iz = std::clamp(iz, 0, resolution - 1);
  return h[static_cast<size_t>(iz * resolution + ix)] * size.y;
}

void Terrain::setSampleHeight(int32_t ix, int32_t iz, float worldHeight) {
  samples();
  // Unlike reads, writes outside the grid are dropped, so an edit beyond the border cannot alter
  // edge samples.
  if (ix < 0 || iz < 0 || ix >= resolution || iz >= resolution || size.y <= 0.0f) return;
  // Heights beyond the range are cut: with `size.y` 20, writing 25 stores 1 and reads back as 20.
  heights[static_cast<size_t>(iz * resolution + ix)] = std::clamp(worldHeight / size.y, 0.0f, 1.0f);
  ++version_;
}

float Terrain::heightAt(float worldX, float worldZ) {
  const glm::vec3 origin = object().position();
  return origin.y + heightFromCorner(worldX - origin.x, worldZ - origin.z);
}

float Terrain::heightFromCorner(float x, float z) {
  samples();
  const float gx = std::clamp(x / size.x, 0.0f, 1.0f) * static_cast<float>(resolution - 1);
  const float gz = std::clamp(z / size.z, 0.0f, 1.0f) * static_cast<float>(resolution - 1);
  // On the far edge gx equals resolution - 1; stopping one cell earlier keeps x0 + 1 in the grid
  // and makes fx 1. With 129 samples over 256 units, x = 256 gives cell 127.
  const int x0 = std::min(static_cast<int>(gx), resolution - 2);
  const int z0 = std::min(static_cast<int>(gz), resolution - 2);
  const float fx = gx - static_cast<float>(x0);
  const float fz = gz - static_cast<float>(z0);
  // Two triangles per cell, split along the same diagonal as the collider's.
  const float h00 = sampleHeight(x0, z0), h10 = sampleHeight(x0 + 1, z0);
  const float h01 = sampleHeight(x0, z0 + 1), h11 = sampleHeight(x0 + 1, z0 + 1);
  float h;
  if (fx + fz <= 1.0f) {
    h = h00 + (h10 - h00) * fx + (h01 - h00) * fz;
  } else {
    h = h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
  }
  return h;
}

glm::vec3 Terrain::normalAt(float worldX, float worldZ) {
  const float d = cellSize();
  const float hx = heightAt(worldX + d, worldZ) - heightAt(worldX - d, worldZ);
  const float hz = heightAt(worldX, worldZ + d) - heightAt(worldX, worldZ - d);
  // The slopes are hx / 2d and hz / 2d; multiplying the normal through by 2d avoids the divisions,
  // and flat ground gives (0, 1, 0).
  return glm::normalize(glm::vec3(-hx, 2.0f * d, -hz));
}

}  // namespace platform
