// What the game's sources ask the audio output to play.

#include "platform/audio/AudioSource.h"
#include "platform/shell/audio/ClipLibrary.h"
#include "platform/shell/audio/SoundSnapshot.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::json;

// Fields in `extra` are merged over the clip, so {{"volume", 0.5}} adds a volume, while a "clip"
// in it would replace the argument.
json sourceObject(const std::string& name, const std::string& clip, json extra = json::object()) {
  json fields = {{"clip", clip}};
  fields.update(extra);
  return {{"name", name}, {"components", {{{"type", "AudioSource"}, {"fields", fields}}}}};
}

// One source at half volume, one muted and not told to play on awake, one with a clip name of no
// set meaning, and one on an inactive object. The listener is an object of its own, so a test can
// silence the scene without touching the sources.
testing_support::TestAppOptions soundScene() {
  testing_support::TestAppOptions o;
  o.scenes = {testing_support::sceneDoc(
      "Sound", 0,
      json::array(
          {{{"name", "Ears"}, {"components", {{{"type", "AudioListener"}}}}},
           sourceObject("Music", "music", {{"loop", true}, {"playOnAwake", true}, {"volume", 0.5}}),
           sourceObject("Engine", "engine", {{"loop", true}, {"mute", true}, {"pitch", 1.7}}),
           sourceObject("Odd", "whistle"),
           {{"name", "Off"},
            {"active", false},
            {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", "chime"}}}}}}}}))};
  return o;
}

// Matches by clip index rather than by object, so names that share an index find the same source,
// the first in the snapshot. The result refers into `s`, which must outlive it.
const shell::SourceState& find(const shell::SoundSnapshot& s, const shell::ClipLibrary& clips,
                               std::string_view clip) {
  for (const auto& source : s.sources)
    if (source.clip == clips.indexOf(clip)) return source;
  throw std::runtime_error("no source of clip " + std::string(clip));
}

TEST(SoundSnapshot, CarriesEveryLiveSourceWithItsGainAndPitch) {
  testing_support::TestApp t(soundScene());
  const shell::ClipLibrary clips(8000);
  const shell::SoundSnapshot s = shell::soundOf(t.scene(), clips, 3);
  EXPECT_EQ(s.epoch, 3u);
  ASSERT_EQ(s.sources.size(), 3u) << "the inactive object's source is not live";
  const auto& music = find(s, clips, "music");
  EXPECT_TRUE(music.playing);
  EXPECT_TRUE(music.loop);
  EXPECT_EQ(music.playCount, 1);
  EXPECT_FLOAT_EQ(music.gain, 0.5f);
  const auto& engine = find(s, clips, "engine");
  EXPECT_EQ(engine.gain, 0.0f) << "muted";
  EXPECT_FLOAT_EQ(engine.pitch, 1.7f);
  EXPECT_FALSE(engine.playing);
  EXPECT_EQ(find(s, clips, "whistle").clip, clips.indexOf("anything else"));
}

TEST(SoundSnapshot, NothingIsHeardWithoutALiveListener) {
  testing_support::TestApp t(soundScene());
  const shell::ClipLibrary clips(8000);
  // Must come before soundOf, which is given the scene as it stands at the call. Music would
  // otherwise have a gain of 0.5, so the zeros below are not its default.
  t.object("Ears").get<AudioListener>()->setEnabled(false);
  const shell::SoundSnapshot s = shell::soundOf(t.scene(), clips, 1);
  ASSERT_EQ(s.sources.size(), 3u) << "sources are still followed";
  for (const auto& source : s.sources) EXPECT_EQ(source.gain, 0.0f);
}

}  // namespace
