/*
 * Turns the scene's live audio sources into plain values that can be played without touching the
 * scene. soundOf() walks the active objects and writes one entry for each live source, with gain
 * and pitch held to ranges the mixer can use. Whether anyone listens is settled once, for the
 * whole snapshot.
 */
#include "platform/shell/audio/SoundSnapshot.h"

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Application.h"
#include "platform/scene/ComponentLookup.h"
#include "platform/scene/Scene.h"
#include "platform/shell/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>

namespace platform::shell {

namespace {

bool anyoneListening(const Scene& scene) {
  const ComponentLookup<AudioListener> listeners(scene.app().registry());
  for (const SceneObject* o : scene.objects())
    if (o->activeInHierarchy() && listeners.live(*o)) return true;
  return false;
}

// Infinities and NaN give the fallback; a NaN would otherwise pass through the clamp.
float held(float value, float lo, float hi, float fallback) {
  return std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
}

}  // namespace

SoundSnapshot soundOf(const Scene& scene, const ClipLibrary& clips, uint64_t epoch) {
  SoundSnapshot snapshot;
  snapshot.epoch = epoch;
  const bool listening = anyoneListening(scene);
  const TypeInfo* sourceType = scene.app().registry().find<AudioSource>();
  for (const SceneObject* o : scene.objects()) {
    if (!sourceType || !o->activeInHierarchy()) continue;
    const auto& components = o->components();
    for (size_t i = 0; i < components.size(); ++i) {
      // Only the exact type matches, which is what makes the cast below valid.
      if (&components[i]->type() != sourceType || !components[i]->live()) continue;
      const auto* source = static_cast<const AudioSource*>(components[i].get());
      const ObjectHandle h = o->handle();
      SourceState s;
      // Packs the object's index from bit 32 up, 24 bits of its generation, then 8 bits for the
      // component's place: index 5, generation 2, place 1 gives 0x500000201. The generation keeps
      // a reused index from continuing the old object's voice.
      s.key = (static_cast<uint64_t>(h.index) << 32) |
              (static_cast<uint64_t>(h.generation & 0xffffffu) << 8) | (i & 0xffu);
      s.clip = clips.indexOf(source->clip);
      s.loop = source->loop;
      s.playing = source->playing();
      s.playCount = source->playCount();
      s.gain = listening && !source->mute ? held(source->volume, 0.0f, 1.0f, 1.0f) : 0.0f;
      // The lower bound keeps the mixer's step above zero, so a voice cannot stall or run
      // backwards.
      s.pitch = held(source->pitch, 0.1f, 4.0f, 1.0f);
      snapshot.sources.push_back(s);
    }
  }
  return snapshot;
}

}  // namespace platform::shell
