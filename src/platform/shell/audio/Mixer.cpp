/*
 * Keeps one voice for each source in the latest snapshot and turns the sounding ones into stereo.
 * apply() matches voices to sources by key and decides which start, stop or vanish; render() then
 * advances them by one buffer. Positions and gains live in the voices between calls, so a snapshot
 * can be rendered over many buffers.
 */
#include "platform/shell/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace platform::shell {

namespace {
constexpr float kMasterGain = 0.8f;
}

void Mixer::apply(const SoundSnapshot& snapshot) {
  if (snapshot.epoch != epoch_) {
    voices_.clear();
    epoch_ = snapshot.epoch;
  }
  std::unordered_set<uint64_t> present;
  for (const SourceState& s : snapshot.sources) {
    present.insert(s.key);
    auto [it, isNew] = voices_.try_emplace(s.key);
    Voice& v = it->second;
    // Compared before v.source is overwritten below. The count reveals a restart even if no
    // snapshot showed the source stopped between the two plays.
    const bool restarted = !isNew && s.playCount > v.source.playCount;
    const bool startedNow = !isNew && s.playing && !v.source.playing;
    if (isNew || restarted || startedNow) {
      v.position = 0.0;
      v.sounding = s.playing;
      // A new voice begins at its target gain; a restarted one ramps from the gain it last had.
      v.gain = isNew ? s.gain : v.gain;
    }
    if (!s.playing) v.sounding = false;
    v.source = s;
  }
  // A source that is gone loses its voice and position, so if it returns it counts as new.
  std::erase_if(voices_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

void Mixer::render(float* stereo, size_t frames) {
  std::fill(stereo, stereo + frames * 2, 0.0f);
  for (auto& [key, voice] : voices_)
    if (voice.sounding) mixVoice(voice, stereo, frames);
  for (size_t i = 0; i < frames * 2; ++i)
    stereo[i] = std::clamp(stereo[i] * kMasterGain, -1.0f, 1.0f);
}

void Mixer::mixVoice(Voice& v, float* stereo, size_t frames) {
  const Clip& clip = clips_.at(v.source.clip);
  const std::vector<float>& s = clip.samples;
  if (s.empty()) {
    v.sounding = false;
    return;
  }
  const double length = static_cast<double>(s.size());
  // Clip samples per output frame: a 44100 clip at pitch 1 on a 48000 output advances 0.91875.
  const double step = static_cast<double>(v.source.pitch) * clip.rate / rate_;
  const float from = v.gain, to = v.source.gain;
  for (size_t i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!v.source.loop) {
        v.sounding = false;
        break;
      }
      // Keeps the overshoot, so the loop stays in time: 100.5 in a clip of 100 samples becomes
      // 0.5.
      v.position = std::fmod(v.position, length);
    }
    const auto at = static_cast<size_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(at));
    // The last sample blends into the first of a loop, or into silence for a one-shot.
    const float next = at + 1 < s.size() ? s[at + 1] : (v.source.loop ? s[0] : 0.0f);
    // Using i + 1 makes the last frame land on the target gain, where the next buffer's ramp
    // begins.
    const float gain = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
    const float sample = (s[at] + (next - s[at]) * frac) * gain;
    stereo[2 * i] += sample;
    stereo[2 * i + 1] += sample;
    v.position += step;
  }
  v.gain = to;
}

size_t Mixer::soundingVoices() const {
  return static_cast<size_t>(std::count_if(
      voices_.begin(), voices_.end(), [](const auto& entry) { return entry.second.sounding; }));
}

}  // namespace platform::shell
