#pragma once
// What should be sounding, as the game thread sees it at the end of a frame. The audio thread
// plays from the latest snapshot; it never looks at the scene.

#include <cstdint>
#include <vector>

namespace platform {
class Scene;
}

namespace platform::shell {

class ClipLibrary;

struct SourceState {
  uint64_t key = 0;  // which source (its object and place on it)
  int clip = 0;      // index in the clip library
  bool loop = false;
  bool playing = false;
  int32_t playCount = 0;  // grows each time the source starts
  float gain = 1.0f;      // 0 when muted or when nobody listens
  float pitch = 1.0f;
};

struct SoundSnapshot {
  uint64_t epoch = 0;  // a new application: every voice of the old one stops
  std::vector<SourceState> sources;
};

// The live sources of the scene. Sources stay in the snapshot while muted or unheard (with no
// gain), so that a one-shot heard again later is not played a second time.
SoundSnapshot soundOf(const Scene& scene, const ClipLibrary& clips, uint64_t epoch);

}  // namespace platform::shell
