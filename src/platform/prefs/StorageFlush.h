#pragma once
// Storage in which saved files become durable only some time after they are written: in a web
// page the data folder lives in memory until it is written through to IndexedDB. The store
// counts a save as done once the flush begun after it has finished.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class StorageFlush {
 public:
  virtual ~StorageFlush() = default;
  // Starts writing everything saved so far through; flushes are numbered from 1.
  virtual uint64_t begin() = 0;
  // The number of the last flush that finished writing.
  virtual uint64_t finished() const = 0;
  // Why the last failed flush failed, once, and its number.
  virtual std::optional<std::pair<uint64_t, std::string>> takeFailure() = 0;
};

}  // namespace platform
