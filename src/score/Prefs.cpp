/*
 * Builds the store's schema from kAll; a key missing there gets no range.
 */
#include "score/Prefs.h"

namespace game {

platform::PrefsSchema prefsSchema() {
  platform::PrefsSchema schema;
  for (const keys::Key& key : keys::kAll)
    schema.emplace(std::string(key.name), platform::ValueRange{key.lowest, key.highest});
  return schema;
}

}  // namespace game
