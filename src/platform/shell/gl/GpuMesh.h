#pragma once
// A mesh in GPU buffers: positions, normals, colours and, where it has them, its colours'
// gradients, drawn as indexed triangles.

#include "platform/shell/gl/Gl.h"
#include "platform/shell/render/MeshData.h"

#include <cstdint>
#include <span>

namespace platform::shell {

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Corners of the box around the vertices, in the mesh's own frame.
  glm::vec3 lo() const { return lo_; }
  glm::vec3 hi() const { return hi_; }

  // For a mesh whose triangles are chosen anew for each frame.
  void setIndices(std::span<const uint32_t> indices);

  void draw() const;
  // Part of the index list: `count` indices from `first`.
  void draw(uint32_t first, uint32_t count) const;

 private:
  GLuint vao_ = 0;
  static constexpr int kBuffers = 5;  // one for each attribute, then the indices
  static constexpr int kIndexBuffer = 4;
  GLuint buffers_[kBuffers] = {0, 0, 0, 0, 0};
  GLsizei indexCount_ = 0;
  glm::vec3 lo_{0.0f}, hi_{0.0f};
};

}  // namespace platform::shell
