#pragma once
// A PNG the game saved, read back for its pixels.

#include <stb_image.h>
#include <glm/glm.hpp>

#include <cstddef>
#include <filesystem>
#include <vector>

namespace testing_support {

// The shell command that runs the game on `script` in an offscreen window of `width` by `height`
// with no sound and its preferences in `dataDir`; `more` adds arguments and redirections. The GL
// driver's own allocations are no leaks of the game: not checked for this run.
inline std::string offscreenGame(const std::filesystem::path& script,
                                 const std::filesystem::path& dataDir, int width, int height,
                                 const std::string& more) {
  return "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
         "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
         std::string(JEEP_BINARY) + "' --quiet --script '" + script.string() + "' --width " +
         std::to_string(width) + " --height " + std::to_string(height) + " --data-dir '" +
         dataDir.string() + "' " + more;
}

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  glm::vec3 at(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// Empty when the file cannot be read.
inline Picture loadPicture(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
  stbi_image_free(data);
  return p;
}

}  // namespace testing_support
