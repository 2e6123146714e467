/*
 * Keeps a source's playing state and start count, and reports each start as an event while events
 * are being recorded.
 */
#include "platform/audio/AudioSource.h"

#include "platform/runtime/Application.h"

namespace platform {

void AudioSource::describe(Registry& r) {
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("mute", &AudioSource::mute)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .property<int32_t>("playCount", [](const AudioSource& a) { return a.playCount(); })
      .property<bool>("playing", [](const AudioSource& a) { return a.playing(); });
}

void AudioSource::play() {
  // Counts starts, so playing a source that is already playing still adds one.
  ++playCount_;
  playing_ = true;
  Events& events = app().events();
  // Checked first to spare building the path and the JSON when nobody records.
  if (events.recording())
    events.record({{"kind", "sound"}, {"object", object().hierarchyPath()}, {"clip", clip}});
}

// Runs on each enabling, so a source switched off and on again starts anew.
void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioListener::describe(Registry& r) {
  r.add<AudioListener>("AudioListener");
}

}  // namespace platform
