#include "score/Prefs.h"

#include "platform/prefs/DisplayPrefs.h"

namespace game {

platform::PrefsSchema prefsSchema() {
  platform::PrefsSchema schema;
  for (const keys::Key& key : keys::kAll)
    schema.emplace(std::string(key.name), platform::ValueRange{key.lowest, key.highest});
  platform::addDisplayKeys(schema);
  return schema;
}

}  // namespace game
