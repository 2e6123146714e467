/*
 * Reads the current OpenGL framebuffer back and writes it as a PNG, with a separate check of the
 * target path that needs no OpenGL. Both functions return the reason for a failure, so an empty
 * result means success. Saving needs a current context with the finished picture still in the
 * framebuffer.
 */
#include "platform/shell/window/Screenshot.h"

#include "platform/shell/gl/Gl.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform::shell {

std::optional<std::string> unwritablePng(const std::filesystem::path& file) {
  // A bare name such as "shot.png" has no parent, so the current folder is checked.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    return "no folder " + folder.string() + " for the screenshot";
  if (std::filesystem::is_directory(file, error)) return file.string() + " is a folder";
  return std::nullopt;
}

std::optional<std::string> saveFramebuffer(const std::filesystem::path& file, glm::ivec2 size) {
  // Checked before the casts below, where a negative size would become a huge one.
  if (size.x <= 0 || size.y <= 0) return "nothing drawn to save";
  const auto width = static_cast<size_t>(size.x), height = static_cast<size_t>(size.y);
  // RGBA is the one format every OpenGL, WebGL 2 included, reads back.
  std::vector<unsigned char> pixels(width * height * 4);
  // Rows are packed without padding, as the index arithmetic in the copy expects.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom; a PNG's at the top. The alpha is dropped.
  std::vector<unsigned char> flipped(width * height * 3);
  const size_t row = width * 3;
  // In an image 3 rows high, output row 0 is read from source row 2. Each step copies 3 of a
  // pixel's 4 bytes.
  for (size_t y = 0; y < height; ++y)
    for (size_t x = 0; x < width; ++x)
      std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(((height - 1 - y) * width + x) * 4),
                  3, flipped.begin() + static_cast<std::ptrdiff_t>(y * row + x * 3));
  // The writer returns 0 on failure; `row` is the distance in bytes from one row to the next.
  if (!stbi_write_png(file.c_str(), size.x, size.y, 3, flipped.data(), static_cast<int>(row)))
    return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace platform::shell
