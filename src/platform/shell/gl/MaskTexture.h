#pragma once
// A one-channel texture of bytes (0..255 read as 0..1), filtered and mipmapped, so that far
// away it fades instead of flickering.

#include "platform/shell/gl/Gl.h"

#include <cstdint>
#include <vector>

namespace platform::shell {

class MaskTexture {
 public:
  MaskTexture(int width, int height, const std::vector<uint8_t>& texels);
  ~MaskTexture();
  MaskTexture(const MaskTexture&) = delete;
  MaskTexture& operator=(const MaskTexture&) = delete;

  void bind(GLenum unit) const;

 private:
  GLuint id_ = 0;
};

}  // namespace platform::shell
