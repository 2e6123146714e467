#pragma once
// A scratch directory of the fuzz targets' own under the system's temporary directory: nothing a
// target writes lands anywhere else. It goes when the process ends normally.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzzing {

// Made on first use, once per process.
const std::filesystem::path& scratchDir();

// An empty directory inside the scratch directory (emptied again when it exists).
std::filesystem::path freshDir(std::string_view name);

void writeFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view asText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
