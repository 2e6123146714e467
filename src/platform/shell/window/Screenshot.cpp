#include "platform/shell/window/Screenshot.h"

#include "platform/shell/gl/Gl.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <system_error>
#include <vector>

namespace platform::shell {

std::optional<std::string> unwritablePng(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    return "no folder " + folder.string() + " for the screenshot";
  if (std::filesystem::is_directory(file, error)) return file.string() + " is a folder";
  return std::nullopt;
}

std::optional<std::string> saveFramebuffer(const std::filesystem::path& file, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return "nothing drawn to save";
  const auto width = static_cast<size_t>(size.x), height = static_cast<size_t>(size.y);
  std::vector<unsigned char> pixels(width * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom; a PNG's at the top.
  std::vector<unsigned char> flipped(pixels.size());
  const size_t row = width * 3;
  for (size_t y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
  if (!stbi_write_png(file.c_str(), size.x, size.y, 3, flipped.data(), static_cast<int>(row)))
    return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace platform::shell
