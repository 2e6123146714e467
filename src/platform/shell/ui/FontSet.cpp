/*
 * Fills the font atlas with one typeface at several sizes and picks among them by the size a text
 * needs. A size that fails to load is left out, and if none loads ImGui's own font takes its
 * place, so forSize has an entry to fall back on.
 */
#include "platform/shell/ui/FontSet.h"

#include <imgui.h>

#include <array>
#include <system_error>

namespace platform::shell {

namespace {
// Must stay ascending: forSize takes the first entry that is large enough.
constexpr std::array<float, 7> kSizes = {15.0f, 21.0f, 29.0f, 40.0f, 56.0f, 80.0f, 116.0f};
}

std::filesystem::path FontSet::defaultFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

FontSet::FontSet(const std::filesystem::path& ttf) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // With an error code the file check answers false for a bad path instead of throwing.
  std::error_code error;
  if (std::filesystem::is_regular_file(ttf, error)) {
    for (const float pixels : kSizes) {
      ImFontConfig config;
      // Large glyphs gain nothing from horizontal oversampling but atlas space.
      config.OversampleH = pixels < 30.0f ? 2 : 1;
      config.OversampleV = 1;
      config.PixelSnapH = true;
      if (ImFont* font = atlas.AddFontFromFileTTF(ttf.c_str(), pixels, &config))
        fonts_.push_back({pixels, font});
    }
  }
  usingTtf_ = !fonts_.empty();
  if (!usingTtf_) {
    ImFontConfig config;
    config.SizePixels = 13.0f;
    fonts_.push_back({13.0f, atlas.AddFontDefault(&config)});
  }
}

ImFont* FontSet::forSize(float pixels) const {
  // A request for 24 pixels gets the 29 pixel font; one for 130 passes every entry and gets the
  // last, 116, scaled up.
  for (const Loaded& f : fonts_)
    if (f.pixels >= pixels) return f.font;
  return fonts_.back().font;
}

}  // namespace platform::shell
