#pragma once
// File steps for the preferences store, on a Disk: whole-file reads that never wait on a FIFO or
// a device, new files written and flushed under names nobody else has, a backup made from a file
// that was checked first, and moving a file aside without ever overwriting another.

#include "platform/prefs/Disk.h"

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

// Only a regular file (or a link to one) is read; anything else at the name, or a file larger
// than `maxBytes`, fails at once.
ReadResult readWholeFile(Disk& disk, const std::filesystem::path& file, size_t maxBytes);

enum class NameHolds { Nothing, RegularFile, SomethingElse };
// What `path` names, following links. Nothing when that cannot be told either (with `error`).
std::optional<NameHolds> whatIsAt(Disk& disk, const std::filesystem::path& path,
                                  std::string& error);

// Writes `bytes` to a new file next to `file` (`<file>.tmp-<pid>-<n>`, a name nobody has taken),
// flushes it to disk and returns its name; nothing (with `error`) when it could not, and then no
// file is left behind. `serial` is the caller's counter for the <n>.
std::optional<std::filesystem::path> writeTemporary(Disk& disk, const std::filesystem::path& file,
                                                    std::string_view bytes, unsigned& serial,
                                                    std::string& error);

// Makes `backup` hold what `file` holds (`bytes`, already checked by the caller): a second name
// for `file` moved over `backup`, or, where hard links are not supported, a flushed copy.
bool makeBackup(Disk& disk, const std::filesystem::path& file, const std::filesystem::path& backup,
                std::string_view bytes, unsigned& serial, std::string& error);

// Renames `temporary` over `file`, then flushes the directory so that the rename survives a
// power cut. On failure the temporary file is removed.
bool putInPlace(Disk& disk, const std::filesystem::path& temporary,
                const std::filesystem::path& file, std::string& error);

// Moves `file` to `<file><infix>-<UTC time>[-N]`, picking a name nobody has taken. Returns the new
// name, or nothing (with `error`) when the file stays where it is.
std::optional<std::filesystem::path> moveAside(Disk& disk, const std::filesystem::path& file,
                                               std::string_view infix, std::string& error);

// Removes the temporary files that writeTemporary() and makeBackup() leave when the program dies
// between their steps (and the fixed names older versions used).
void removeLeftovers(Disk& disk, const std::filesystem::path& file);

// "<what> <path>: <system message>".
std::string failure(std::string_view what, const std::filesystem::path& path, int err);

}  // namespace platform::files
