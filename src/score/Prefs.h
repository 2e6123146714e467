#pragma once
// Reading and writing the game's keys through the platform's store. A stored value outside its
// key's range reads as the nearest value within it (the store saves it so too), so no reader
// sees a value it cannot use.

#include "platform/prefs/PrefsStore.h"
#include "score/PrefKeys.h"

namespace game {

inline bool has(const platform::PrefsStore& prefs, const keys::Key& key) {
  return prefs.hasKey(key.name);
}
inline int32_t read(const platform::PrefsStore& prefs, const keys::Key& key, int32_t otherDefault) {
  return has(prefs, key) ? key.clamp(prefs.getInt(key.name, 0)) : otherDefault;
}
inline int32_t read(const platform::PrefsStore& prefs, const keys::Key& key) {
  return read(prefs, key, key.defaultValue);
}
inline void store(platform::PrefsStore& prefs, const keys::Key& key, int32_t value) {
  prefs.setInt(key.name, value);
}

// The keys and their ranges, for the store to tell a damaged file at load.
platform::PrefsSchema prefsSchema();

}  // namespace game
