#pragma once
// The UI's typeface, loaded at a few pixel sizes into the ImGui font atlas; a text is drawn
// with the nearest size at or above the one it needs, scaled down. Without the TTF file the
// atlas holds ImGui's own font, scaled.

#include <filesystem>
#include <vector>

struct ImFont;

namespace platform::shell {

class FontSet {
 public:
  // Adds the fonts to the current ImGui context's atlas (before its texture is built).
  explicit FontSet(const std::filesystem::path& ttf);

  ImFont* forSize(float pixels) const;
  bool usingTtf() const { return usingTtf_; }

  static std::filesystem::path defaultFile();

 private:
  struct Loaded {
    float pixels;
    ImFont* font;
  };
  std::vector<Loaded> fonts_;  // by size, smallest first
  bool usingTtf_ = false;
};

}  // namespace platform::shell
