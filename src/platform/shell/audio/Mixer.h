#pragma once
// Mixes the sounding sources of the latest snapshot into stereo samples. A source starts over
// each time its play count grows; a one-shot plays once to its end, a looped one for as long
// as its source plays. Gain changes are ramped over a buffer so that they do not click.

#include "platform/shell/audio/ClipLibrary.h"
#include "platform/shell/audio/SoundSnapshot.h"

#include <cstddef>
#include <unordered_map>

namespace platform::shell {

class Mixer {
 public:
  Mixer(const ClipLibrary& clips, int outputRate) : clips_(clips), rate_(outputRate) {}

  void apply(const SoundSnapshot& snapshot);
  // `frames` stereo frames (2 floats each), overwritten.
  void render(float* stereo, size_t frames);
  size_t soundingVoices() const;

 private:
  struct Voice {
    SourceState source;
    double position = 0.0;  // in samples of the clip
    float gain = 0.0f;      // as last rendered
    bool sounding = false;
  };
  void mixVoice(Voice& v, float* stereo, size_t frames);

  const ClipLibrary& clips_;
  int rate_;
  uint64_t epoch_ = 0;
  std::unordered_map<uint64_t, Voice> voices_;
};

}  // namespace platform::shell
