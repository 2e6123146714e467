// The preferences store starting from whatever files it finds. The input is the main file; after
// a NUL byte, the rest is the backup. Whatever loads must lie in the game's ranges, survive a
// save, and load again as it was saved.

#include "FuzzScratch.h"

#include "app/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Flushes cost time and find nothing here: the files are thrown away.
class UnflushedDisk : public platform::files::Disk {
 public:
  int fsync(int) override { return 0; }
  int flushDirectory(const std::filesystem::path&) override { return 0; }
};

void fail(const char* what) {
  std::fprintf(stderr, "prefs_loader: %s\n", what);
  std::abort();
}

void checkRanges(const platform::PrefsStore& store, const platform::PrefsSchema& schema) {
  for (const auto& [key, value] : store.values()) {
    const auto range = schema.find(key);
    if (range != schema.end() && !range->second.holds(value))
      fail("a loaded value is out of range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::scratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzzing::asText(data, size);
  const auto dir = fuzzing::freshDir("prefs");
  const size_t split = input.find('\0');
  fuzzing::writeFile(dir / "prefs.json", input.substr(0, split));
  if (split != std::string_view::npos)
    fuzzing::writeFile(dir / "prefs.json.bak", input.substr(split + 1));

  static UnflushedDisk disk;
  platform::Log log(false);
  platform::PrefsSetup setup;
  setup.schema = app::gameModule().prefsSchema;
  setup.disk = &disk;
  platform::PrefsStore::Values loaded;
  {
    platform::PrefsStore store(dir, log, setup);
    checkRanges(store, setup.schema);
    store.setInt("totalscore", store.getInt("totalscore", 0));
    store.setInt("fuzz-marker", 1);
    if (!store.save()) return 0;  // said why in the log; nothing to read back
    loaded = store.values();
  }
  platform::PrefsStore again(dir, log, setup);
  if (again.values() != loaded) fail("a saved store loads back different");
  return 0;
}
