#pragma once
// Small steps that several flow operations share.

#include "audio/SoundManager.h"
#include "platform/scene/SceneObject.h"

namespace game {

using platform::setActive;

// The master listening switch of the sound manager, when there is one.
inline void setSoundState(platform::Application& app, int32_t value) {
  if (SoundManager* sound = SoundManager::Instance(app)) sound->soundState = value;
}

}  // namespace game
