/*
 * Gathers the fixed keys, one best-time key per level and the platform's display keys into a
 * single schema of allowed ranges.
 */
#include "score/Prefs.h"

#include "platform/prefs/DisplayPrefs.h"

namespace game {

platform::PrefsSchema prefsSchema() {
  platform::PrefsSchema schema;
  const auto add = [&schema](const keys::Key& key) {
    schema.emplace(std::string(key.name), platform::ValueRange{key.lowest, key.highest});
  };
  for (const keys::Key& key : keys::kAll) add(key);
  // Levels count from 1, so kLevels itself is included.
  for (int32_t level = 1; level <= keys::kLevels; ++level) add(keys::bestTime(level));
  platform::addDisplayKeys(schema);
  return schema;
}

}  // namespace game
