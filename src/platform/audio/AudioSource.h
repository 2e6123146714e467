#pragma once
// Plays a clip. The window's audio output mixes the live, unmuted sources; the console records
// each start as an event.

#include "platform/reflect/Registry.h"

namespace platform {

class AudioSource : public Component {
 public:
  static void describe(Registry& r);

  void play();
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int32_t playCount() const { return playCount_; }

  std::string clip;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;
  float pitch = 1.0f;

  void onEnable() override;
  void onDisable() override { playing_ = false; }

 private:
  int32_t playCount_ = 0;
  bool playing_ = false;
};

// The listener of the scene; sound is heard while a live listener exists.
class AudioListener : public Component {
 public:
  static void describe(Registry& r);
};

}  // namespace platform
