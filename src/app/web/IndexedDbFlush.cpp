#include "app/web/IndexedDbFlush.h"

#include <emscripten.h>

#include <cstdlib>

namespace app {

namespace {

// jeepStorage is page/storage.js, which runs inside the module before the game starts.
// clang-format off
EM_JS(double, storageBegin, (), { return jeepStorage.flush(); });
EM_JS(double, storageFinished, (), { return jeepStorage.finished; });
EM_JS(double, storageFailedFlush, (), { return jeepStorage.failed; });
// The failure's text in memory the caller frees; null when there is none.
EM_JS(char*, storageTakeFailure, (), {
  const text = jeepStorage.takeFailure();
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

}  // namespace

uint64_t IndexedDbFlush::begin() {
  return static_cast<uint64_t>(storageBegin());
}

uint64_t IndexedDbFlush::finished() const {
  return static_cast<uint64_t>(storageFinished());
}

std::optional<std::pair<uint64_t, std::string>> IndexedDbFlush::takeFailure() {
  const auto number = static_cast<uint64_t>(storageFailedFlush());
  char* text = storageTakeFailure();
  if (!text) return std::nullopt;
  std::pair<uint64_t, std::string> failure{number, text};
  std::free(text);
  return failure;
}

}  // namespace app
