/*
 * Plays a scene's sound through an SDL stereo float device. submit leaves a snapshot in pending_;
 * SDL's audio thread runs fill, which swaps it into playing_ and mixes from there. mutex_ guards
 * pending_ and fresh_ and is held just for the hand-over.
 */
#include "platform/shell/audio/AudioOutput.h"

#include <SDL.h>

#include <cstdlib>

namespace platform::shell {

namespace {
constexpr int kRate = 44100;
}

AudioOutput::AudioOutput() : clips_(kRate) {
  if (openDevice()) return;
  // No sound card: SDL's dummy driver still runs the callback, so the mixing goes on unheard.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  openDevice();
}

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioOutput::fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) return false;
  // SDL may grant another rate than asked, so the mixer takes got.freq. It must exist before the
  // device is unpaused, since fill uses it unchecked.
  mixer_ = std::make_unique<Mixer>(clips_, got.freq);
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "";
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::submit(const Scene& scene) {
  if (!device_) return;
  // Built before locking, so the audio thread does not wait for it.
  SoundSnapshot next = soundOf(scene, clips_, epoch_);
  std::lock_guard lock(mutex_);
  pending_ = std::move(next);
  fresh_ = true;
}

void AudioOutput::fill(void* self, Uint8* stream, int bytes) {
  auto& out = *static_cast<AudioOutput*>(self);
  bool fresh = false;
  {
    std::lock_guard lock(out.mutex_);
    if (out.fresh_) {
      std::swap(out.playing_, out.pending_);
      out.fresh_ = false;
      fresh = true;
    }
  }
  if (fresh) out.mixer_->apply(out.playing_);
  float* samples = reinterpret_cast<float*>(stream);
  // A stereo frame is 8 bytes: 8192 bytes make 1024 frames.
  out.mixer_->render(samples, static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace platform::shell
