/*
 * Turns unit solids into one growing triangle mesh: each shape method computes points round the
 * origin, moves them by its transform and appends them, so calls add up until the mesh is taken.
 * Box, cylinder and sphere go through vertex and triangle and share vertices by index; lump and
 * prism go through facet, which gives each triangle three vertices and one flat normal. Indices
 * count from the start of the whole mesh, so cylinder and sphere note the vertex count before
 * adding their own. Triangles wind counter-clockwise seen from outside, which a mirroring
 * transform would reverse.
 */
#include "platform/shell/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace platform::shell {

namespace {

constexpr float kTwoPi = 6.28318530718f;

glm::vec3 transformPoint(const glm::mat4& m, glm::vec3 p) {
  return glm::vec3(m * glm::vec4(p, 1.0f));
}

// The result has length 1. A vector too short to normalise, such as the cross product of a
// triangle with no area, becomes straight up instead of a division by zero.
glm::vec3 transformNormal(const glm::mat3& m, glm::vec3 n) {
  const glm::vec3 t = m * n;
  const float length = glm::length(t);
  return length > 1e-8f ? t / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// The inverse transpose keeps normals perpendicular under uneven scale: with size (2, 1, 1) the
// normal (1, 1, 0) becomes (0.5, 1, 0) before normalising, where the plain matrix would give (2,
// 1, 0).
glm::mat3 normalMatrix(const glm::mat4& m) {
  return glm::transpose(glm::inverse(glm::mat3(m)));
}

// A repeatable pseudo-random number in 0..1 for a seed and an index.
float hash01(uint32_t seed, uint32_t index) {
  uint32_t x = seed * 747796405u + index * 2891336453u + 12345u;
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  // A float holds 24 bits exactly, so both ends, 0 and 1, can occur.
  return static_cast<float>(x & 0xffffffu) / static_cast<float>(0xffffffu);
}

}  // namespace

glm::mat4 place(glm::vec3 centre, glm::vec3 size, glm::vec3 eulerDegrees) {
  // glm turns about X first, then Y, then Z. Read right to left, the product scales a point in the
  // solid's own axes before it turns and moves it.
  const glm::quat rotation(glm::radians(eulerDegrees));
  return glm::translate(glm::mat4(1.0f), centre) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4(1.0f), size);
}

// The three arrays grow together so that one index fits them all.
uint32_t MeshBuilder::vertex(glm::vec3 position, glm::vec3 normal, glm::vec4 colour) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  mesh_.colours.push_back(colour);
  return mesh_.vertexCount() - 1;
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::facet(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour) {
  // The identity matrix leaves the cross product as it is; the call is for its normalising and its
  // fallback. The normal follows the winding of a, b, c.
  const glm::vec3 n = transformNormal(glm::mat3(1.0f), glm::cross(b - a, c - a));
  // The three calls may run in any order, but each returns its own index, so the winding holds.
  triangle(vertex(a, n, colour), vertex(b, n, colour), vertex(c, n, colour));
}

void MeshBuilder::box(const glm::mat4& transform, glm::vec4 colour) {
  // Each face: its normal and two axes spanning it, counter-clockwise seen from outside.
  struct Face {
    glm::vec3 normal, u, v;
  };
  static constexpr std::array<Face, 6> kFaces = {{
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  }};
  const glm::mat3 normals = normalMatrix(transform);
  for (const Face& f : kFaces) {
    const glm::vec3 n = transformNormal(normals, f.normal);
    const glm::vec3 c = f.normal * 0.5f;
    // Each face has four vertices of its own, 24 in all, because a corner where three faces meet
    // needs three normals. For +X, c is (0.5, 0, 0) and this first corner is (0.5, -0.5, 0.5).
    const uint32_t a = vertex(transformPoint(transform, c - f.u * 0.5f - f.v * 0.5f), n, colour);
    const uint32_t b = vertex(transformPoint(transform, c + f.u * 0.5f - f.v * 0.5f), n, colour);
    const uint32_t d = vertex(transformPoint(transform, c + f.u * 0.5f + f.v * 0.5f), n, colour);
    const uint32_t e = vertex(transformPoint(transform, c - f.u * 0.5f + f.v * 0.5f), n, colour);
    triangle(a, b, d);
    triangle(a, d, e);
  }
}

// Expects min below max on each axis: one reversed axis would give a negative scale and turn the
// winding round.
void MeshBuilder::block(glm::vec3 min, glm::vec3 max, glm::vec4 colour) {
  box(place((min + max) * 0.5f, max - min), colour);
}

void MeshBuilder::cylinder(const glm::mat4& transform, glm::vec4 colour, int segments,
                           float topScale, bool caps) {
  const glm::mat3 normals = normalMatrix(transform);
  // Tilts the side normals upwards as the side leans in. A cone has slope 0.5: its side runs by
  // (-0.5, 1) outwards and up, and (1, 0.5) is perpendicular to that.
  const float slope = 0.5f * (1.0f - topScale);  // radial change over the height of 1
  const uint32_t first = mesh_.vertexCount();
  // Vertices go in as bottom and top pairs. The last pair repeats the first, so 10 segments give
  // 22 vertices and the loop below needs no wrapping.
  for (int i = 0; i <= segments; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 radial(std::sin(a), 0.0f, std::cos(a));
    const glm::vec3 n = transformNormal(normals, glm::normalize(radial + glm::vec3(0, slope, 0)));
    vertex(transformPoint(transform, radial * 0.5f + glm::vec3(0, -0.5f, 0)), n, colour);
    vertex(transformPoint(transform, radial * 0.5f * topScale + glm::vec3(0, 0.5f, 0)), n, colour);
  }
  for (int i = 0; i < segments; ++i) {
    const uint32_t b0 = first + static_cast<uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    triangle(b0, b1, t1);
    triangle(b0, t1, t0);
  }
  if (!caps) return;
  for (const float y : {-0.5f, 0.5f}) {
    // Caps have their own vertices, as their normals point along the axis. The top of a cone has
    // no radius and gets none.
    const float radius = y > 0 ? 0.5f * topScale : 0.5f;
    if (radius <= 0.0f) continue;
    const glm::vec3 n = transformNormal(normals, glm::vec3(0, y > 0 ? 1.0f : -1.0f, 0));
    const uint32_t centre = vertex(transformPoint(transform, glm::vec3(0, y, 0)), n, colour);
    const uint32_t ring = mesh_.vertexCount();
    for (int i = 0; i <= segments; ++i) {
      const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
      vertex(transformPoint(transform, glm::vec3(std::sin(a) * radius, y, std::cos(a) * radius)), n,
             colour);
    }
    for (int i = 0; i < segments; ++i) {
      const uint32_t p = ring + static_cast<uint32_t>(i);
      // Angles run from +Z towards +X, which is counter-clockwise from above; the bottom cap is
      // seen from below and needs the reverse.
      if (y > 0)
        triangle(centre, p, p + 1);
      else
        triangle(centre, p + 1, p);
    }
  }
}

void MeshBuilder::sphere(const glm::mat4& transform, glm::vec4 colour, int rings, int segments) {
  const glm::mat3 normals = normalMatrix(transform);
  const uint32_t first = mesh_.vertexCount();
  // Rows run from the +Y pole to the -Y pole, each with one extra vertex that repeats its first. A
  // point of the unit sphere is its own normal, which gives smooth shading.
  for (int r = 0; r <= rings; ++r) {
    const float polar = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float a = kTwoPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 unit(std::sin(polar) * std::sin(a), std::cos(polar),
                           std::sin(polar) * std::cos(a));
      vertex(transformPoint(transform, unit * 0.5f), transformNormal(normals, unit), colour);
    }
  }
  const auto stride = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 6 segments the stride is 7: r 1, s 2 gives first + 9, and the vertex below it is
      // first + 16.
      const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
      const uint32_t b = a + stride;
      triangle(a, b, b + 1);
      triangle(a, b + 1, a + 1);
    }
}

void MeshBuilder::lump(const glm::mat4& transform, glm::vec4 colour, float roughness, uint32_t seed,
                       int rings, int segments) {
  std::vector<glm::vec3> points;
  for (int r = 0; r <= rings; ++r) {
    const float polar = 3.14159265f * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float a = kTwoPi * static_cast<float>(s % segments) / static_cast<float>(segments);
      // The seam and the poles share their radius so that the surface stays closed.
      const uint32_t key = r == 0       ? 0u
                           : r == rings ? 1u
                                        : static_cast<uint32_t>(2 + r * segments + s % segments);
      // The hash is stretched to -1..1, so a roughness of 0.28 gives radii from 0.36 to 0.64. The
      // same seed and divisions give the same lump again.
      const float radius = 0.5f * (1.0f + roughness * (hash01(seed, key) - 0.5f) * 2.0f);
      const glm::vec3 unit(std::sin(polar) * std::sin(a), std::cos(polar),
                           std::sin(polar) * std::cos(a));
      points.push_back(transformPoint(transform, unit * radius));
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const auto at = [&](int rr, int ss) { return points[static_cast<size_t>(rr * stride + ss)]; };
      if (r != 0) facet(at(r, s), at(r + 1, s), at(r + 1, s + 1), colour);
      if (r != rings - 1) facet(at(r, s), at(r + 1, s + 1), at(r, s + 1), colour);
    }
}

void MeshBuilder::prism(const glm::mat4& transform, const std::vector<glm::vec2>& outline,
                        float depth, glm::vec4 colour) {
  const float half = depth * 0.5f;
  // Caps as fans: fine for the convex outlines the shapes use.
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const auto p = [&](size_t k, float z) {
      return transformPoint(transform, glm::vec3(outline[k], z));
    };
    // Four corners give two triangles on each cap. The back one takes its corners in reverse so
    // that it faces -Z.
    facet(p(0, half), p(i, half), p(i + 1, half), colour);
    facet(p(0, -half), p(i + 1, -half), p(i, -half), colour);
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    // The remainder joins the last corner to the first, which closes the outline.
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const glm::vec3 a0 = transformPoint(transform, glm::vec3(a, -half));
    const glm::vec3 a1 = transformPoint(transform, glm::vec3(a, half));
    const glm::vec3 b0 = transformPoint(transform, glm::vec3(b, -half));
    const glm::vec3 b1 = transformPoint(transform, glm::vec3(b, half));
    facet(a0, b0, b1, colour);
    facet(a0, b1, a1, colour);
  }
}

}  // namespace platform::shell
