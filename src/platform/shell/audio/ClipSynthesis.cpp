/*
 * Computes each clip as mono samples from nothing but the sample rate. A maker allocates a silent
 * buffer of the clip's length, fills it with waves and noise, and ends by scaling the loudest
 * sample to a peak of its own, which sets how loud the clips are against each other. Notes and
 * drum hits are added to what the buffer already holds, so they may overlap, and whatever runs
 * past its end is cut. Makers that need noise start their own generator from the same seed, so the
 * order in which clips are made does not matter.
 */
#include "platform/shell/audio/ClipSynthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform::shell::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Repeatable noise, so that every run sounds the same.
class Noise {
 public:
  // The unsigned state wraps around by design. Dropping its low 8 bits leaves 24, which a float
  // holds exactly, and these are mapped to -1 up to, but not including, 1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
  }

 private:
  uint32_t state_ = 22222u;
};

// The fraction is dropped: 0.5 s at 44100 gives 22050 samples.
size_t samplesFor(float seconds, int rate) {
  return static_cast<size_t>(seconds * static_cast<float>(rate));
}

float time(size_t i, int rate) {
  return static_cast<float>(i) / static_cast<float>(rate);
}

// Twelve semitones double the frequency: 3 gives about 523 Hz, 12 gives 880 Hz and -24 gives 110
// Hz.
float noteHz(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

void normalise(std::vector<float>& s, float peak) {
  float most = 0.0f;
  for (float v : s) most = std::max(most, std::abs(v));
  // A silent buffer is left as it is, since scaling it would divide by zero.
  if (most > 0.0f)
    for (float& v : s) v *= peak / most;
}

// A plucked note: quick attack, exponential decay.
void pluck(std::vector<float>& out, int rate, float at, float hz, float length, float level,
           float brightness) {
  const size_t first = samplesFor(at, rate);
  const size_t count = samplesFor(length, rate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = time(i, rate);
    // Full level is reached after 5 ms, which softens the click of a sudden start. The decay is
    // relative to the length, so a note of any length ends at e^-6, about 0.25%.
    const float envelope = std::min(t * 200.0f, 1.0f) * std::exp(-t * 6.0f / length);
    const float phase = kTwoPi * hz * t;
    out[first + i] += level * envelope *
                      (std::sin(phase) + brightness * std::sin(2.0f * phase) * 0.5f +
                       brightness * std::sin(3.0f * phase) * 0.25f);
  }
}

void kick(std::vector<float>& out, int rate, float at) {
  const size_t first = samplesFor(at, rate);
  float phase = 0.0f;
  for (size_t i = 0; i < samplesFor(0.18f, rate) && first + i < out.size(); ++i) {
    const float t = time(i, rate);
    // The pitch drops from 135 Hz towards 45 Hz, so the phase is summed sample by sample;
    // multiplying the current frequency by t would bend the pitch wrongly.
    phase += kTwoPi * (45.0f + 90.0f * std::exp(-t * 30.0f)) / static_cast<float>(rate);
    out[first + i] += 0.9f * std::exp(-t * 18.0f) * std::sin(phase);
  }
}

// The caller's generator is advanced, so that successive hits differ instead of repeating one
// burst.
void hiss(std::vector<float>& out, int rate, float at, float length, float level, Noise& noise) {
  const size_t first = samplesFor(at, rate);
  float last = 0.0f;
  for (size_t i = 0; i < samplesFor(length, rate) && first + i < out.size(); ++i) {
    const float n = noise.next();
    const float high = n - last;  // a crude high pass: keeps the hiss bright
    last = n;
    out[first + i] += level * std::exp(-time(i, rate) * 5.0f / length) * high;
  }
}

}  // namespace

std::vector<float> music(int rate) {
  constexpr float kBeat = 0.5f;  // 120 beats a minute, four bars of four
  // 16 beats of 0.5 s make 8 s, or 352800 samples at 44100.
  std::vector<float> out(samplesFor(16 * kBeat, rate), 0.0f);
  // A minor, F, C, G: semitones from A4 of each chord's notes.
  constexpr std::array<std::array<int, 3>, 4> kChords = {
      {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}};
  Noise noise;
  for (int bar = 0; bar < 4; ++bar) {
    const auto& chord = kChords[static_cast<size_t>(bar)];
    const float start = static_cast<float>(bar) * 4 * kBeat;
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float at = start + static_cast<float>(eighth) * kBeat * 0.5f;
      // The bass plays the chord's root two octaves down, and a fifth above that on the fourth and
      // eighth notes of the bar: 110 Hz and about 165 Hz in the first bar.
      const int bassNote = chord[0] - 24 + (eighth % 4 == 3 ? 7 : 0);
      pluck(out, rate, at, noteHz(bassNote), kBeat * 0.45f, 0.5f, 0.8f);
    }
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const float at = start + static_cast<float>(sixteenth) * kBeat * 0.25f;
      // Climbs the chord's three notes, then the same an octave higher, and starts again after six
      // steps: 0, 3, 7, 12, 15, 19 for the first chord.
      const int note = chord[static_cast<size_t>(sixteenth % 3)] + 12 * (sixteenth % 6 < 3 ? 0 : 1);
      pluck(out, rate, at, noteHz(note), kBeat * 0.3f, 0.12f, 0.3f);
    }
    for (int beat = 0; beat < 4; ++beat) {
      const float at = start + static_cast<float>(beat) * kBeat;
      if (beat % 2 == 0)
        kick(out, rate, at);
      else
        hiss(out, rate, at, 0.16f, 0.35f, noise);
      hiss(out, rate, at + kBeat * 0.5f, 0.04f, 0.15f, noise);
    }
  }
  normalise(out, 0.32f);
  return out;
}

std::vector<float> engine(int rate) {
  // One second holds whole cycles of every part, so the loop has no seam.
  std::vector<float> out(static_cast<size_t>(rate), 0.0f);
  Noise noise;
  float rumble = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = time(i, rate);
    // Swings the loudness between 0.2 and 1, 25 times a second.
    const float firing = 0.6f + 0.4f * std::sin(kTwoPi * 25.0f * t);
    float tone = 0.0f;
    for (int k = 1; k <= 8; ++k)
      tone += std::sin(kTwoPi * 50.0f * static_cast<float>(k) * t) / static_cast<float>(k);
    // A one-pole low pass: the rumble moves 5% of the way to each new noise value, which leaves
    // only the deep part.
    rumble += (noise.next() - rumble) * 0.05f;
    out[i] = firing * (tone * 0.8f + rumble * 2.0f);
  }
  normalise(out, 0.3f);
  return out;
}

std::vector<float> tyres(int rate) {
  std::vector<float> out(static_cast<size_t>(rate), 0.0f);
  Noise noise;
  float low = 0.0f, band = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = time(i, rate);
    // A whine that wavers (whole cycles again), over rough filtered noise.
    const float whine = std::sin(kTwoPi * (1000.0f * t + 6.0f * std::sin(kTwoPi * 7.0f * t)));
    // The filter's tuning for 1200 Hz, about 0.171 at a rate of 44100.
    const float f = 2.0f * std::sin(3.14159265f * 1200.0f / static_cast<float>(rate));
    // A state-variable filter: low and band carry over from sample to sample, and high needs the
    // low just updated, so these steps must keep their order. The 0.25 is the damping; less of it
    // makes the noise ring more.
    low += f * band;
    const float high = noise.next() - low - 0.25f * band;
    band += f * high;
    out[i] = whine * 0.5f + band * 0.6f;
  }
  normalise(out, 0.2f);
  return out;
}

std::vector<float> start(int rate) {
  std::vector<float> out(samplesFor(3.8f, rate), 0.0f);
  // Short notes at 0, 1 and 2 s. The long one, an octave higher, starts at 3 s and ends at 3.75 s,
  // inside the 3.8 s buffer.
  for (int k = 0; k < 3; ++k) pluck(out, rate, static_cast<float>(k), noteHz(3), 0.25f, 0.6f, 0.4f);
  pluck(out, rate, 3.0f, noteHz(15), 0.75f, 0.7f, 0.4f);
  normalise(out, 0.4f);
  return out;
}

std::vector<float> chime(int rate) {
  std::vector<float> out(samplesFor(1.2f, rate), 0.0f);
  for (const auto& [at, hz] : {std::pair{0.0f, noteHz(12)}, std::pair{0.12f, noteHz(19)}}) {
    const size_t first = samplesFor(at, rate);
    // Each strike rings to the end of the buffer, the second over the first. By then both
    // envelopes are below 1%, so the cut is hardly heard.
    for (size_t i = 0; first + i < out.size(); ++i) {
      const float t = time(i, rate);
      const float envelope = std::min(t * 400.0f, 1.0f) * std::exp(-t * 4.5f);
      // A bell's partials are not whole multiples.
      out[first + i] +=
          envelope * (std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * hz * 2.76f * t) +
                      0.15f * std::sin(kTwoPi * hz * 5.4f * t));
    }
  }
  normalise(out, 0.35f);
  return out;
}

std::vector<float> beep(int rate) {
  std::vector<float> out(samplesFor(0.15f, rate), 0.0f);
  // With no brightness this is a plain sine. Its level has no effect on the result, as normalise
  // rescales the only note.
  pluck(out, rate, 0.0f, 660.0f, 0.15f, 1.0f, 0.0f);
  normalise(out, 0.25f);
  return out;
}

}  // namespace platform::shell::synth
