#pragma once
// File operations for the preferences store: whole-file reads, an atomic replace that keeps the
// previous file as a backup, and moving a file aside without ever overwriting another.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
  std::string error;  // why it failed, when status is Failed
};

ReadResult readWholeFile(const std::filesystem::path& file, size_t maxBytes);

struct ReplacePaths {
  std::filesystem::path dir;
  std::filesystem::path file;
  std::filesystem::path temp;
  std::filesystem::path backup;
  std::filesystem::path backupTemp;
};

// Writes `bytes` to the temporary file, flushes it, turns the current file into the backup and
// renames the temporary file over the current one, then flushes the directory. While the current
// file exists it is never missing: the backup is made as a second name for it first. Only where
// hard links are not supported does it fall back to renaming, which leaves a moment in which just
// the backup exists. On failure `error` says why; whatever was complete before still is.
bool replaceKeepingBackup(const ReplacePaths& paths, std::string_view bytes, std::string& error);

// Moves `file` to `<file><infix>-<UTC time>[-N]`, picking a name nobody has taken. Returns the new
// name, or nothing (with `error`) when the file stays where it is.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view infix, std::string& error);

}  // namespace platform::files
