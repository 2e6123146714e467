#include "audio/SoundManager.h"

#include "platform/scene/Scene.h"
#include "score/Prefs.h"

namespace game {

using Self = SoundManager;

namespace {
constexpr int32_t kOn = 1;
constexpr int32_t kOff = 0;
}  // namespace

void SoundManager::describe(platform::Registry& r, int order) {
  r.add<Self>("SoundManager", order)
      .instance(&Self::Instance)
      .field("s1", &Self::s1)
      .field("m1", &Self::m1)
      .field("c1", &Self::c1)
      .field("soundOffButton", &Self::soundOffButton)
      .field("musciOffButton", &Self::musciOffButton)
      .field("musicState", &Self::musicState)
      .field("soundState", &Self::soundState)
      .op<&Self::SoundON>("SoundON")
      .op<&Self::SoundOFF>("SoundOFF")
      .op<&Self::MusicON>("MusicON")
      .op<&Self::MusicOFF>("MusicOFF")
      .op<&Self::SoundOnOff>("SoundOnOff")
      .op<&Self::MusicOnOff>("MusicOnOff")
      .op<&Self::PlayMenu>("PlayMenu");
}

void SoundManager::SoundON() {
  store(prefs(), keys::kSound, kOff);
  setPlayerListener(false);
  platform::setActive(soundOffButton, true);
  SoundOnOff();
}

void SoundManager::SoundOFF() {
  store(prefs(), keys::kSound, kOn);
  platform::setActive(soundOffButton, false);
  setPlayerListener(true);
  SoundOnOff();
}

void SoundManager::MusicON() {
  store(prefs(), keys::kMusic, kOff);
  platform::setActive(musciOffButton, true);
  MusicOnOff();
}

void SoundManager::MusicOFF() {
  store(prefs(), keys::kMusic, kOn);
  platform::setActive(musciOffButton, false);
  MusicOnOff();
}

// Sound off leaves the first source of the list playing.
void SoundManager::SoundOnOff() {
  soundState = read(prefs(), keys::kSound);
  if (soundState == kOn) {
    setMuted(0, false);
    platform::setActive(soundOffButton, false);
  } else {
    setMuted(1, true);
  }
}

// Works on the same sources as the sound switch; the listener is not its business.
void SoundManager::MusicOnOff() {
  musicState = read(prefs(), keys::kMusic);
  if (musicState == kOn) {
    setMuted(0, false);
    platform::setActive(musciOffButton, false);
  } else {
    setMuted(0, true);
  }
}

// Looked up every frame, so the listener follows whichever object carries the tag now.
void SoundManager::PlayMenu() {
  setPlayerListener(soundState == kOn);
}

// Without a player car, or without a listener on it, there is nothing to switch.
void SoundManager::setPlayerListener(bool enabled) {
  platform::SceneObject* player = scene().findWithTag("Player");
  if (!player) return;
  if (auto* listener = player->get<platform::AudioListener>()) listener->setEnabled(enabled);
}

void SoundManager::setMuted(size_t fromIndex, bool muted) {
  for (size_t i = fromIndex; i < s1.size(); ++i)
    if (platform::AudioSource* source = s1[i].get()) source->mute = muted;
}

}  // namespace game
