#pragma once
// Saves in the page's IndexedDB: the data folder is emscripten's IDBFS, kept in memory and
// written through by the page's storage script (page/storage.js), one flush after another and
// one tab at a time.

#include "platform/prefs/StorageFlush.h"

namespace app {

class IndexedDbFlush : public platform::StorageFlush {
 public:
  uint64_t begin() override;
  uint64_t finished() const override;
  std::optional<std::pair<uint64_t, std::string>> takeFailure() override;
};

}  // namespace app
