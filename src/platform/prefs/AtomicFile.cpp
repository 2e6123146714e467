/*
 * Replaces, backs up and sets aside files so that contents are complete under a temporary name
 * before a rename gives them the real one. writeTemporary() produces the file that putInPlace()
 * renames, makeBackup() can keep the old contents in between, and removeLeftovers() clears what an
 * interrupted run left. Failures are turned into text by failure() from errno, so the message has
 * to be built before another disk call can change errno. Where a name may be taken, a loop tries
 * further ones up to a fixed limit.
 */
#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace platform::files {

namespace {

constexpr int kNameAttempts = 1000;

// A write may accept only part of the data: if 4 of 10 bytes go through, the next round offers the
// other 6.
bool writeAll(Disk& disk, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = disk.write(fd, bytes.data(), bytes.size());
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for the caller's message.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Writes and flushes an open new file, then closes it; false (with `error`) if any step failed.
bool fillAndClose(Disk& disk, int fd, const std::filesystem::path& file, std::string_view bytes,
                  std::string& error) {
  bool ok = true;
  if (!writeAll(disk, fd, bytes)) {
    error = failure("cannot write", file, errno);
    ok = false;
  } else if (disk.fsync(fd) != 0) {
    error = failure("cannot flush", file, errno);
    ok = false;
  }
  // Some file systems only report a failed write when the file is closed.
  if (disk.close(fd) != 0 && ok && errno != EINTR) {
    // Reached only if writing and flushing worked, so an earlier error is not replaced. An
    // interrupted close is let pass because fsync() has already succeeded by then.
    error = failure("cannot close", file, errno);
    ok = false;
  }
  return ok;
}

// File `save`, process 4321 and serial 7 give `save.tmp-4321-7`: the process id keeps running
// copies apart, the serial the files of one copy.
std::filesystem::path temporaryName(const std::filesystem::path& file, unsigned serial) {
  return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(text, n);
}

// lstat() makes a dangling link count as taken. So does any error other than ENOENT, since a name
// that cannot be inspected must not pass for a free one.
bool nameTaken(Disk& disk, const std::filesystem::path& path) {
  struct stat info {};
  return disk.lstat(path, info) == 0 || errno != ENOENT;
}

// A file system without hard links says so with one of these.
bool noHardLinks(int err) {
  // EMLINK means that this one file has too many links, but the way out is the same: copy instead.
  return err == EPERM || err == EXDEV || err == ENOSYS || err == EOPNOTSUPP || err == EMLINK;
}

}  // namespace

std::string failure(std::string_view what, const std::filesystem::path& path, int err) {
  std::string text(what);
  text += ' ';
  text += path.string();
  text += ": ";
  text += std::generic_category().message(err);
  return text;
}

ReadResult readWholeFile(Disk& disk, const std::filesystem::path& file, size_t maxBytes) {
  ReadResult result;
  // Non-blocking, so that a FIFO put at the name cannot hold the game up; a regular file
  // ignores the flag.
  const int fd = disk.open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist either.
    // The result keeps its initial status, Missing, with no error text.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = ReadStatus::Failed;
    result.error = failure("cannot open", file, errno);
    return result;
  }
  result.status = ReadStatus::Failed;
  struct stat info {};
  // Asking the open descriptor rather than the name ensures that the file checked is the file
  // read, even if the name is replaced meanwhile.
  if (disk.fstat(fd, info) != 0) {
    result.error = failure("cannot inspect", file, errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = file.string() + " is not a regular file";
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    result.error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    result.status = ReadStatus::Ok;
    result.bytes.reserve(static_cast<size_t>(info.st_size));
    char chunk[65536];
    // Reads until the end, not up to the size seen above. The limit is tested after each chunk, so
    // at most one chunk beyond maxBytes is ever held.
    for (;;) {
      const ssize_t n = disk.read(fd, chunk, sizeof chunk);
      if (n < 0) {
        result.status = ReadStatus::Failed;
        result.error = failure("cannot read", file, errno);
        break;
      }
      if (n == 0) break;
      result.bytes.append(chunk, static_cast<size_t>(n));
      // It may still be growing under us.
      if (result.bytes.size() > maxBytes) {
        result.status = ReadStatus::Failed;
        result.error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        break;
      }
    }
  }
  disk.close(fd);
  // Bytes from a read that broke off are dropped, so a caller never gets part of a file.
  if (result.status != ReadStatus::Ok) result.bytes.clear();
  return result;
}

std::optional<NameHolds> whatIsAt(Disk& disk, const std::filesystem::path& path,
                                  std::string& error) {
  struct stat info {};
  if (disk.stat(path, info) == 0) {
    return S_ISREG(info.st_mode) ? NameHolds::RegularFile : NameHolds::SomethingElse;
  }
  // ENOENT covers both a free name and a link whose target is missing; nameTaken() tells them
  // apart below.
  if (errno != ENOENT) {
    error = failure("cannot inspect", path, errno);
    return std::nullopt;
  }
  // A link that leads nowhere is still something at the name.
  return nameTaken(disk, path) ? NameHolds::SomethingElse : NameHolds::Nothing;
}

std::optional<std::filesystem::path> writeTemporary(Disk& disk, const std::filesystem::path& file,
                                                    std::string_view bytes, unsigned& serial,
                                                    std::string& error) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    // The serial moves on with each attempt, so a taken name is not tried twice and the next call
    // starts with a fresh one.
    const std::filesystem::path temporary = temporaryName(file, serial++);
    // O_EXCL checks for the name and creates the file in one step, and it refuses links too, so no
    // existing file is opened or cut short.
    const int fd = disk.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      error = failure("cannot create", temporary, errno);
      return std::nullopt;
    }
    if (fillAndClose(disk, fd, temporary, bytes, error)) return temporary;
    disk.unlink(temporary);
    return std::nullopt;
  }
  error = "cannot create a temporary file next to " + file.string() + ": no free name left";
  return std::nullopt;
}

// A hard link needs no copying, and it keeps the old contents because putInPlace() later gives the
// name `file` to another file instead of writing into this one.
bool makeBackup(Disk& disk, const std::filesystem::path& file, const std::filesystem::path& backup,
                std::string_view bytes, unsigned& serial, std::string& error) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    // link() cannot replace an existing backup, so the link gets a temporary name first; the old
    // backup stays until the rename takes its place.
    const std::filesystem::path second = temporaryName(backup, serial++);
    if (disk.link(file, second) != 0) {
      if (errno == EEXIST) continue;
      if (!noHardLinks(errno)) {
        error = failure("cannot back up", file, errno);
        return false;
      }
      // Written from `bytes`, not read again from `file`, so the backup holds exactly what the
      // caller checked.
      std::optional<std::filesystem::path> copy =
          writeTemporary(disk, backup, bytes, serial, error);
      if (!copy) return false;
      if (disk.rename(*copy, backup) == 0) return true;
      error = failure("cannot replace", backup, errno);
      disk.unlink(*copy);
      return false;
    }
    const bool moved = disk.rename(second, backup) == 0;
    if (!moved) error = failure("cannot replace", backup, errno);
    // Still there when the backup already was this very file (a crash after the last rename).
    disk.unlink(second);
    return moved;
  }
  error = "cannot back up " + file.string() + ": no free name left";
  return false;
}

// `temporary` must already be flushed, as writeTemporary() leaves it; otherwise a power cut after
// the rename could leave the real name with incomplete contents.
bool putInPlace(Disk& disk, const std::filesystem::path& temporary,
                const std::filesystem::path& file, std::string& error) {
  if (disk.rename(temporary, file) != 0) {
    error = failure("cannot replace", file, errno);
    disk.unlink(temporary);
    return false;
  }
  if (disk.flushDirectory(file.parent_path()) != 0 && errno != EINVAL) {
    // EINVAL: this file system cannot flush directories, so there is nothing more to be had.
    error = failure("cannot flush the directory of", file, errno) +
            " (the new file is in place but may not survive a power cut)";
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> moveAside(Disk& disk, const std::filesystem::path& file,
                                               std::string_view infix, std::string& error) {
  // The stamp is taken once, so retries differ only in the number: `save.bad-<stamp>`, then
  // `save.bad-<stamp>-1`, for the infix `.bad`.
  const std::string stem = file.string() + std::string(infix) + "-" + utcStamp();
  for (int n = 0; n < kNameAttempts; ++n) {
    std::filesystem::path target = n == 0 ? stem : stem + "-" + std::to_string(n);
    // link() refuses to replace an existing name, so nothing can be overwritten here.
    if (disk.link(file, target) == 0) {
      // If the old name cannot be removed, the new link is taken back, so that the file does not
      // stay under two names.
      if (disk.unlink(file) == 0) return target;
      error = failure("cannot move aside", file, errno);
      disk.unlink(target);
      return std::nullopt;
    }
    if (errno == EEXIST) continue;
    // The file itself or its directory is gone, and no other target name would help.
    if (errno == ENOENT) {
      error = failure("cannot move aside", file, errno);
      return std::nullopt;
    }
    // No hard links here (or a directory): check for the name, then rename.
    if (nameTaken(disk, target)) continue;
    if (disk.rename(file, target) == 0) return target;
    error = failure("cannot move aside", file, errno);
    return std::nullopt;
  }
  error = "cannot move aside " + file.string() + ": no free name left";
  return std::nullopt;
}

// Process ids in the names are not looked at, so call this only while no other copy is saving
// here. Temporaries from makeBackup() begin with the backup's name and are matched when `file` is
// the backup path.
void removeLeftovers(Disk& disk, const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".tmp";
  const std::filesystem::path dir = file.parent_path();
  for (const std::string& name : disk.list(dir)) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    struct stat info {};
    // Only files: a directory of that name is somebody else's.
    if (disk.lstat(dir / name, info) == 0 && S_ISREG(info.st_mode)) disk.unlink(dir / name);
  }
}

}  // namespace platform::files
