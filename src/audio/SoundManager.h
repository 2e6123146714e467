#pragma once
// The sound and music switches, each kept in the preferences store with its own off button,
// and the master listening switch that the player's audio listener follows every frame.

#include "platform/audio/AudioSource.h"
#include "platform/scene/InstanceSlot.h"

#include <string>
#include <vector>

namespace game {

using AudioSourceList = std::vector<platform::CompRef<platform::AudioSource>>;

class SoundManager : public platform::Component {
 public:
  static void describe(platform::Registry& r, int order);
  static SoundManager* Instance(platform::Application& app) {
    return platform::instanceOf<SoundManager>(app);
  }

  AudioSourceList s1;
  AudioSourceList m1;
  std::vector<std::string> c1;
  platform::ObjectRef soundOffButton;
  platform::ObjectRef musciOffButton;
  int32_t musicState = 1;
  int32_t soundState = 0;  // 1: the player's audio listener is enabled

  void onCreate() override { platform::registerInstance(*this); }
  void onStart() override { SoundOnOff(); }
  void onFrame() override { PlayMenu(); }

  // Button handlers: the ON buttons switch off (store 0), the OFF buttons switch on (store 1).
  void SoundON();
  void SoundOFF();
  void MusicON();
  void MusicOFF();

  void SoundOnOff();
  void MusicOnOff();
  void PlayMenu();

 private:
  void setPlayerListener(bool enabled);
  void setMuted(size_t fromIndex, bool muted);
};

}  // namespace game
