#pragma once
// The window's size and full-screen choice, remembered across launches in a small JSON file
// next to the preferences file. Read defensively: a missing or damaged file, or a value out of
// range, gives the default for that value.

#include <glm/glm.hpp>

#include <filesystem>
#include <string_view>

namespace platform::shell {

struct WindowSettings {
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;

  static constexpr int kMinSide = 320;
  static constexpr int kMaxSide = 16384;
  static constexpr const char* kFileName = "window.json";

  static WindowSettings parse(std::string_view text);
  std::string serialise() const;

  static WindowSettings load(const std::filesystem::path& dataDir);
  // False when the file could not be written (the game goes on; next launch uses defaults).
  bool save(const std::filesystem::path& dataDir) const;
};

}  // namespace platform::shell
