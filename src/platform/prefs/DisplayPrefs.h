#pragma once
// The window's own keys in the preferences store: how sharp the 3D picture is drawn. A game
// adds them to its schema (PrefsSchema) so that the store checks their range too.

#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/PrefsStore.h"

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr std::string_view kRenderScaleKey = "renderscale";
// "auto" lowers the 3D resolution (to no less than 0.7) to keep 60 frames a second; "full"
// never does.
enum class RenderScaleMode : int32_t { Auto = 0, Full = 1 };
inline constexpr RenderScaleMode kDefaultRenderScaleMode = RenderScaleMode::Full;

inline void addDisplayKeys(PrefsSchema& schema) {
  schema.emplace(std::string(kRenderScaleKey),
                 ValueRange{static_cast<int32_t>(RenderScaleMode::Auto),
                            static_cast<int32_t>(RenderScaleMode::Full)});
}

// Anything but "auto" stored draws at full resolution.
inline RenderScaleMode readRenderScaleMode(const PrefsStore& prefs) {
  const int32_t stored =
      prefs.getInt(kRenderScaleKey, static_cast<int32_t>(kDefaultRenderScaleMode));
  return stored == static_cast<int32_t>(RenderScaleMode::Auto) ? RenderScaleMode::Auto
                                                               : RenderScaleMode::Full;
}

}  // namespace platform
