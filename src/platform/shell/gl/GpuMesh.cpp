/*
 * Copies a mesh into one vertex array with a buffer for each attribute (positions in slot 0,
 * normals 1, colours 2, gradients 3) and an index buffer, then draws triangles from it. The vertex
 * array remembers the layout and the index buffer, so drawing binds nothing else. Construction,
 * drawing and destruction need the GL context to be current.
 */
#include "platform/shell/gl/GpuMesh.h"

#include <cstdint>

namespace platform::shell {

namespace {

template <class T>
void uploadAttribute(GLuint buffer, GLuint slot, GLint components, const std::vector<T>& values) {
  // The attribute pointer below takes whichever buffer is bound here, so the binding has to come
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, sizeof(T), nullptr);
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data) : indexCount_(static_cast<GLsizei>(data.indices.size())) {
  // Starting from a real vertex keeps the origin out of the box; an empty mesh leaves both corners
  // at zero.
  if (!data.positions.empty()) lo_ = hi_ = data.positions.front();
  for (const glm::vec3& p : data.positions) {
    lo_ = glm::min(lo_, p);
    hi_ = glm::max(hi_, p);
  }
  glGenVertexArrays(1, &vao_);
  glGenBuffers(kBuffers, buffers_);
  glBindVertexArray(vao_);
  uploadAttribute(buffers_[0], 0, 3, data.positions);
  uploadAttribute(buffers_[1], 1, 3, data.normals);
  if (data.colours.size() == data.positions.size()) {
    uploadAttribute(buffers_[2], 2, 4, data.colours);
  } else {
    // Meshes from the scene carry no colours: all paint.
    uploadAttribute(buffers_[2], 2, 4, std::vector<glm::vec4>(data.positions.size(), kPaint));
  }
  // Without them the attribute reads as zero: no direction.
  if (data.gradients.size() == data.positions.size())
    uploadAttribute(buffers_[3], 3, 2, data.gradients);
  // This binding is stored in the vertex array, so it must be made while vao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndexBuffer]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(kBuffers, buffers_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::setIndices(std::span<const uint32_t> indices) {
  // Without this, the index buffer would attach to whichever vertex array was bound last.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[kIndexBuffer]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), GL_STREAM_DRAW);
  indexCount_ = static_cast<GLsizei>(indices.size());
}

void GpuMesh::draw() const {
  draw(0, static_cast<uint32_t>(indexCount_));
}

void GpuMesh::draw(uint32_t first, uint32_t count) const {
  glBindVertexArray(vao_);
  // The offset into the bound index buffer is passed where a pointer would be.
  const auto offset = static_cast<uintptr_t>(first) * sizeof(uint32_t);
  // The offset is in bytes: first = 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(offset));
}

}  // namespace platform::shell
