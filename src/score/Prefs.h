#pragma once
// Reading and writing the game's keys through the platform's store.

#include "platform/prefs/PrefsStore.h"
#include "score/PrefKeys.h"

namespace game {

inline int32_t read(const platform::PrefsStore& prefs, const keys::Key& key) {
  return prefs.getInt(key.name, key.defaultValue);
}
inline int32_t read(const platform::PrefsStore& prefs, const keys::Key& key, int32_t otherDefault) {
  return prefs.getInt(key.name, otherDefault);
}
inline void store(platform::PrefsStore& prefs, const keys::Key& key, int32_t value) {
  prefs.setInt(key.name, value);
}
inline bool has(const platform::PrefsStore& prefs, const keys::Key& key) {
  return prefs.hasKey(key.name);
}

}  // namespace game
