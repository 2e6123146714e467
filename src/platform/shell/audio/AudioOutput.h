#pragma once
// Sound through SDL: the default audio driver, else SDL's dummy one, else none at all (the
// game runs silent). The game thread hands over a snapshot after each frame; SDL's audio
// thread takes the latest under a mutex and mixes from it, never touching the scene.

#include "platform/shell/audio/ClipLibrary.h"
#include "platform/shell/audio/Mixer.h"
#include "platform/shell/audio/SoundSnapshot.h"

#include <SDL_audio.h>

#include <memory>
#include <mutex>
#include <string>

namespace platform {
class Scene;
}

namespace platform::shell {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool opened() const { return device_ != 0; }
  const std::string& driver() const { return driver_; }

  // After a frame: what the scene's sources want now.
  void submit(const Scene& scene);
  // A new application: what played for the old one stops.
  void newApplication() { ++epoch_; }

 private:
  bool openDevice();
  static void fill(void* self, Uint8* stream, int bytes);

  ClipLibrary clips_;
  std::unique_ptr<Mixer> mixer_;  // used by the audio thread only, once the device runs
  std::mutex mutex_;
  SoundSnapshot pending_;
  bool fresh_ = false;
  SoundSnapshot playing_;  // the audio thread's copy
  SDL_AudioDeviceID device_ = 0;
  std::string driver_;
  uint64_t epoch_ = 1;
};

}  // namespace platform::shell
