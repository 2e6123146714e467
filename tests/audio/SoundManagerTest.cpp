// The sound and music switches, their stored keys and the player's audio listener.

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "score/Prefs.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace {

using game::SoundManager;
using testing_support::json;
using testing_support::sceneDoc;
using testing_support::TestApp;
using testing_support::TestAppOptions;
namespace keys = game::keys;

json source(const std::string& name) {
  return {{"name", name}, {"components", {{{"type", "AudioSource"}}}}};
}

// Sources S0..S(n-1) in s1, one source outside it, both off buttons shown by the scene.
TestAppOptions soundScene(int sources, bool withPlayer = true) {
  // Outside is a source that s1 does not list, so a test can check that the manager leaves it
  // alone.
  json objects = json::array({source("Outside"), {{"name", "SoundOff"}}, {{"name", "MusicOff"}}});
  json list = json::array();
  for (int i = 0; i < sources; ++i) {
    objects.push_back(source("S" + std::to_string(i)));
    list.push_back("S" + std::to_string(i));
  }
  if (withPlayer)
    objects.push_back(
        {{"name", "Car"}, {"tag", "Player"}, {"components", {{{"type", "AudioListener"}}}}});
  // The field names must match the registered ones letter for letter, "musciOffButton" included.
  objects.push_back(
      {{"name", "Sound"},
       {"components",
        {{{"type", "SoundManager"},
          {"fields",
           {{"s1", list}, {"soundOffButton", "SoundOff"}, {"musciOffButton", "MusicOff"}}}}}}});
  TestAppOptions o;
  o.scenes = {sceneDoc("GameScene", 0, objects)};
  o.withGame = true;
  return o;
}

// The manager must already have registered itself; the tests run at least one frame before they
// call this.
SoundManager& sound(TestApp& t) {
  return *SoundManager::Instance(t.app());
}

// "m" for a muted source, "-" for one that plays, in s1 order.
std::string muted(TestApp& t) {
  std::string s;
  for (const auto& ref : sound(t).s1) s += ref->mute ? 'm' : '-';
  return s;
}

// Finds the car by name, not by tag, so it still works after the tag is taken away. It cannot be
// used in a scene built without the player.
bool listening(TestApp& t) {
  return t.object("Car").get<platform::AudioListener>()->enabled();
}
bool shown(TestApp& t, const char* button) {
  return t.object(button).activeSelf();
}
int32_t stored(TestApp& t, const keys::Key& key) {
  return game::read(t->prefs(), key);
}

TEST(SoundManager, AFreshStoreMeansSoundOn) {
  TestApp t(soundScene(3));
  // Muting the sources first makes the check meaningful: "---" then shows that the manager unmuted
  // them, not that nothing happened.
  for (const char* name : {"S0", "S1", "S2"})
    t.object(name).get<platform::AudioSource>()->mute = true;
  t.frames(2);
  EXPECT_EQ(sound(t).soundState, 1);
  EXPECT_EQ(muted(t), "---");
  EXPECT_FALSE(shown(t, "SoundOff"));
  EXPECT_TRUE(listening(t));
  EXPECT_TRUE(shown(t, "MusicOff")) << "the music setting is not applied at start";
}

TEST(SoundManager, StoredSoundOffMutesAllButTheFirstAndSilencesTheListener) {
  for (int32_t off : {0, 7}) {  // anything but 1 counts as off
    TestApp t(soundScene(3));
    // The setting has to be stored before the first frame, because the manager applies it when it
    // starts.
    game::store(t->prefs(), keys::kSound, off);
    t.frames(3);
    EXPECT_EQ(muted(t), "-mm") << off;
    EXPECT_FALSE(listening(t));
    EXPECT_TRUE(shown(t, "SoundOff")) << "left as the scene gave it";
  }
}

// The method names refer to the buttons, not to the result: SoundON stores 0 and silences,
// SoundOFF stores 1 and restores, and the music pair works alike. Sound skips the first source
// ("-mm") while music mutes the whole list ("mmm").
TEST(SoundManager, ButtonsStoreTheirKeysAndSwitchTheirOffButtons) {
  TestApp t(soundScene(3));
  t.frames(1);
  sound(t).SoundON();
  EXPECT_EQ(stored(t, keys::kSound), 0);
  EXPECT_TRUE(shown(t, "SoundOff"));
  EXPECT_FALSE(listening(t));
  EXPECT_EQ(muted(t), "-mm");

  sound(t).SoundOFF();
  EXPECT_EQ(stored(t, keys::kSound), 1);
  EXPECT_FALSE(shown(t, "SoundOff"));
  EXPECT_EQ(muted(t), "---");

  sound(t).MusicON();
  EXPECT_EQ(stored(t, keys::kMusic), 0);
  EXPECT_EQ(sound(t).musicState, 0);
  EXPECT_TRUE(shown(t, "MusicOff"));
  EXPECT_EQ(muted(t), "mmm") << "music works on the same sources";

  sound(t).MusicOFF();
  EXPECT_EQ(stored(t, keys::kMusic), 1);
  EXPECT_FALSE(shown(t, "MusicOff"));
  EXPECT_EQ(muted(t), "---");
}

// Sound mutes from the second source on, so with one source it has nothing to mute and acts
// through the listener alone.
TEST(SoundManager, WithASingleSourceOnlyMusicMutesIt) {
  TestApp t(soundScene(1));
  t.frames(1);
  sound(t).SoundON();
  t.frames(1);
  EXPECT_EQ(muted(t), "-");
  EXPECT_FALSE(listening(t));
  sound(t).MusicON();
  EXPECT_EQ(muted(t), "m");
}

// Both switches write the same mute flags and the last call wins. SoundOFF therefore lifts the
// muting done by music, while musicState stays 0 and its off button stays visible.
TEST(SoundManager, MusicOffThenSoundOnUnmutesEverythingAndKeepsTheMusicState) {
  TestApp t(soundScene(3));
  t.frames(1);
  sound(t).MusicON();
  sound(t).SoundOFF();
  EXPECT_EQ(muted(t), "---");
  EXPECT_EQ(sound(t).musicState, 0);
  EXPECT_TRUE(shown(t, "MusicOff"));
}

// The reverse case: MusicOFF clears the mutes that sound had set. The listener follows soundState,
// which is still 0, so it remains off through the following frames.
TEST(SoundManager, SoundOffThenMusicOnUnmutesButTheListenerStaysOff) {
  TestApp t(soundScene(3));
  t.frames(1);
  sound(t).SoundON();
  sound(t).MusicOFF();
  t.frames(2);
  EXPECT_EQ(muted(t), "---");
  EXPECT_EQ(sound(t).soundState, 0);
  EXPECT_FALSE(listening(t));
}

// Writing soundState directly moves only the listener, at the next frame. The mutes set by SoundON
// stay as they were, so after the resume the car listens again while the sources still read "-mm".
TEST(SoundManager, ThePausesListeningSwitchWinsOverTheStoredSetting) {
  TestApp t(soundScene(3));
  t.frames(1);
  sound(t).SoundON();
  sound(t).soundState = 0;  // pause
  t.frames(1);
  sound(t).soundState = 1;  // resume
  t.frames(1);
  EXPECT_TRUE(listening(t));
  EXPECT_EQ(muted(t), "-mm");
  EXPECT_FALSE(t.object("Outside").get<platform::AudioSource>()->mute);

  // The listener follows whichever object carries the tag now.
  t.object("Car").setTag("Untagged");
  // With the tag gone the car is no longer the player, so switching the state to 0 must leave its
  // listener enabled.
  sound(t).soundState = 0;
  t.frames(1);
  EXPECT_TRUE(listening(t));
}

TEST(SoundManager, WithoutAPlayerTheSwitchesStillStoreAndApply) {
  TestApp t(soundScene(3, false));
  t.frames(1);
  sound(t).SoundON();
  EXPECT_EQ(stored(t, keys::kSound), 0);
  EXPECT_TRUE(shown(t, "SoundOff"));
  EXPECT_EQ(muted(t), "-mm");
  // Runs the manager for a frame with sound off and no tagged object, so that the listener update
  // is exercised without a player as well.
  t.frames(1);
  sound(t).SoundOFF();
  EXPECT_EQ(stored(t, keys::kSound), 1);
  EXPECT_FALSE(shown(t, "SoundOff"));
  EXPECT_EQ(muted(t), "---");
  EXPECT_EQ(sound(t).soundState, 1);
}

}  // namespace
