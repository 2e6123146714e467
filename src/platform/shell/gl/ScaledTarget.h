#pragma once
// An offscreen picture smaller than the window: drawn into, then stretched over the window's
// framebuffer. Made on first use and again when its size changes.

#include "platform/shell/gl/Gl.h"

#include <glm/glm.hpp>

namespace platform::shell {

class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Draws go to it from now on, `size` pixels in size.
  void bind(glm::ivec2 size);
  // Stretches it over the window's framebuffer, `window` pixels in size, and draws go there.
  void present(glm::ivec2 window);

 private:
  void release();

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace platform::shell
