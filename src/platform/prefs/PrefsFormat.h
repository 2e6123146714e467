#pragma once
// The preferences file: a versioned JSON object whose last member is a checksum of every byte
// before it.
//
//   {
//     "format": "jeep-preferences",
//     "version": 1,
//     "values": {
//       "totalscore": 750
//     },
//     "checksum": "crc32:0a1b2c3d"
//   }
//
// Files written before the checksum came carry none and are read as they always were.

#include "platform/prefs/PrefsSchema.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::prefs_format {

using Values = std::map<std::string, int32_t, std::less<>>;

// Far above what a game keeps, low enough that a hostile file cannot eat the memory or the time.
inline constexpr size_t kMaxKeys = 10000;
inline constexpr size_t kMaxKeyBytes = 200;
inline constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

struct Parsed {
  std::string problem;  // why the file as a whole cannot be used; empty when it can
  Values values;
  std::vector<std::string> rejected;  // one line for each unknown key that was skipped
};

// A file that fails its checksum, is no preferences file, holds too many keys, or holds one of
// the schema's keys with another type or out of its range has a `problem`. An unknown key whose
// value is no 32-bit integer is skipped.
Parsed parse(std::string_view text, const PrefsSchema& schema);

// The file's bytes. A value of the schema's keys out of its range is written as the nearest one
// within it, as the game reads it (one line each in `adjusted`): the file must not look damaged
// at the next start. Nothing (with `error`) when the file would be larger than kMaxFileBytes.
std::optional<std::string> serialize(const Values& values, const PrefsSchema& schema,
                                     std::vector<std::string>& adjusted, std::string& error);

}  // namespace platform::prefs_format
