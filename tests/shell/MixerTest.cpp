// The mixer and the clips: when a source sounds, for how long, and how loud.

#include "platform/shell/audio/ClipLibrary.h"
#include "platform/shell/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace platform::shell;

// Drives the mixer by hand: a test describes one source as a SourceState, wraps it in a snapshot,
// passes that to apply and renders samples into a buffer to measure their peak. Rendering is also
// what moves time forward, so loudness is called both to measure and simply to let a clip run on.
// The clip library is shared by the tests and has the same rate as their mixers.
constexpr int kRate = 8000;  // small clips keep the test quick

// Built on the first call and kept until the program ends, so it outlives the mixers that are
// constructed with it.
const ClipLibrary& clips() {
  static const ClipLibrary library(kRate);
  return library;
}

// The key is the same for each source made here, so a later snapshot speaks of the same source as
// an earlier one. playCount numbers the starts: a higher count is a new start, and 0 describes a
// source that is not playing.
SourceState source(std::string_view clip, bool loop, int32_t playCount, float gain = 1.0f,
                   float pitch = 1.0f) {
  SourceState s;
  s.key = 7;
  s.clip = clips().indexOf(clip);
  s.loop = loop;
  s.playing = playCount > 0;
  s.playCount = playCount;
  s.gain = gain;
  s.pitch = pitch;
  return s;
}

SoundSnapshot only(const SourceState& s, uint64_t epoch = 1) {
  return {epoch, {s}};
}

// Peak level of the next `seconds` of output.
float loudness(Mixer& mixer, float seconds) {
  // Two floats per frame: 0.2 seconds are 1600 frames and 3200 floats. render takes the number of
  // frames, hence the division by 2.
  std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
  mixer.render(out.data(), out.size() / 2);
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::abs(v));
  return peak;
}

float clipSeconds(std::string_view name) {
  return static_cast<float>(clips().at(clips().indexOf(name)).samples.size()) / kRate;
}

TEST(ClipLibrary, EveryNameOfTheSceneHasItsOwnClipAndOthersBeep) {
  // An unknown name still gets a valid index, that of the beep, so a scene name without its own
  // clip would show up as equal to it.
  const int beep = clips().indexOf("no such clip");
  for (const char* name : {"music", "engine", "start", "tyres", "chime"}) {
    EXPECT_NE(clips().indexOf(name), beep) << name;
    EXPECT_FALSE(clips().at(clips().indexOf(name)).samples.empty()) << name;
  }
  EXPECT_LT(clipSeconds("no such clip"), 0.5f);
}

TEST(ClipLibrary, LoopedClipsJoinWithoutAClick) {
  for (const char* name : {"engine", "tyres", "music"}) {
    const std::vector<float>& s = clips().at(clips().indexOf(name)).samples;
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // The step from the last sample back to the first may be only a little larger than the largest
    // step inside the clip. The small constant keeps the limit above zero for a nearly flat clip.
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.5f + 1e-3f) << name;
  }
}

TEST(Mixer, AOneShotPlaysOnceAndAgainWhenStartedAgain) {
  Mixer mixer(clips(), kRate);
  mixer.apply(only(source("chime", false, 1)));
  EXPECT_GT(loudness(mixer, 0.2f), 0.05f);
  // 0.2 seconds have already been played, so one more full length surely passes the end.
  loudness(mixer, clipSeconds("chime"));
  EXPECT_EQ(mixer.soundingVoices(), 0u) << "a one-shot ends with its clip";
  mixer.apply(only(source("chime", false, 1)));
  EXPECT_EQ(loudness(mixer, 0.2f), 0.0f) << "the same start is not heard twice";
  // Only the count changes, from 1 to 2; the source was described as playing all along.
  mixer.apply(only(source("chime", false, 2)));
  EXPECT_GT(loudness(mixer, 0.2f), 0.05f);
}

TEST(Mixer, ALoopPlaysWhileItsSourcePlays) {
  Mixer mixer(clips(), kRate);
  mixer.apply(only(source("engine", true, 1)));
  // Two and a half lengths pass the seam twice, so sound after this proves that the clip wraps
  // round.
  loudness(mixer, clipSeconds("engine") * 2.5f);
  EXPECT_GT(loudness(mixer, 0.2f), 0.05f);
  SourceState stopped = source("engine", true, 1);
  stopped.playing = false;
  mixer.apply(only(stopped));
  EXPECT_EQ(loudness(mixer, 0.2f), 0.0f);
  // The epoch stays at 1, but the source is gone from the snapshot, and its voice must go with it.
  mixer.apply({1, {}});
  EXPECT_EQ(mixer.soundingVoices(), 0u);
}

TEST(Mixer, UnheardSourcesKeepTheirPlaceInTheClip) {
  Mixer mixer(clips(), kRate);
  // Muted (or nobody listening): silent, but the one-shot still runs out.
  mixer.apply(only(source("start", false, 1, 0.0f)));
  EXPECT_EQ(loudness(mixer, 0.5f), 0.0f);
  loudness(mixer, clipSeconds("start"));
  // The gain is back, but the count is still 1 and that start has already run out unheard.
  mixer.apply(only(source("start", false, 1, 1.0f)));
  EXPECT_EQ(loudness(mixer, 0.5f), 0.0f) << "heard again only once it starts again";
}

TEST(Mixer, PitchChangesHowFastTheClipRuns) {
  Mixer mixer(clips(), kRate);
  mixer.apply(only(source("chime", false, 1, 1.0f, 2.0f)));
  // At twice the pitch the clip ends after 0.5 of its length. 0.55 leaves a small margin, yet is
  // too short for the clip to end at normal pitch.
  loudness(mixer, clipSeconds("chime") * 0.55f);
  EXPECT_EQ(mixer.soundingVoices(), 0u) << "twice the pitch, half the time";
}

TEST(Mixer, ANewApplicationSilencesTheOldOnesVoices) {
  Mixer mixer(clips(), kRate);
  mixer.apply(only(source("music", true, 1), 1));
  EXPECT_GT(loudness(mixer, 0.3f), 0.0f);
  // The epoch goes from 1 to 2. Key 7 with count 1 was already heard in epoch 1, but below it must
  // count as a new start.
  mixer.apply({2, {}});
  EXPECT_EQ(loudness(mixer, 0.1f), 0.0f);
  // The new application's first source with the same key starts from scratch.
  mixer.apply(only(source("chime", false, 1), 2));
  EXPECT_GT(loudness(mixer, 0.2f), 0.05f);
}

}  // namespace
