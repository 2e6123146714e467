#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace platform::files {

namespace {

std::string failure(std::string_view what, const std::filesystem::path& path, int err) {
  std::string text(what);
  text += ' ';
  text += path.string();
  text += ": ";
  text += std::generic_category().message(err);
  return text;
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool writeDurably(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  int fd = openRetrying(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = failure("cannot create", file, errno);
    return false;
  }
  bool ok = true;
  if (!writeAll(fd, bytes)) {
    error = failure("cannot write", file, errno);
    ok = false;
  } else if (::fsync(fd) != 0) {
    error = failure("cannot flush", file, errno);
    ok = false;
  }
  // Some file systems only report a failed write when the file is closed.
  if (::close(fd) != 0 && ok && errno != EINTR) {
    error = failure("cannot close", file, errno);
    ok = false;
  }
  return ok;
}

bool flushDirectory(const std::filesystem::path& dir, std::string& error) {
  int fd = openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = failure("cannot open directory", dir, errno);
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  // EINVAL: this file system cannot flush directories, so there is nothing more to be had.
  if (!ok && errno == EINVAL) ok = true;
  if (!ok) error = failure("cannot flush directory", dir, errno);
  ::close(fd);
  return ok;
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return std::string(text, n);
}

bool nameTaken(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

}  // namespace

ReadResult readWholeFile(const std::filesystem::path& file, size_t maxBytes) {
  ReadResult result;
  int fd = openRetrying(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.status = ReadStatus::Failed;
    result.error = failure("cannot open", file, errno);
    return result;
  }
  result.status = ReadStatus::Failed;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = failure("cannot inspect", file, errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.error = file.string() + " is not a regular file";
  } else {
    result.status = ReadStatus::Ok;
    char chunk[8192];
    for (;;) {
      ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.status = ReadStatus::Failed;
        result.error = failure("cannot read", file, errno);
        break;
      }
      if (n == 0) break;
      result.bytes.append(chunk, static_cast<size_t>(n));
      if (result.bytes.size() > maxBytes) {
        result.status = ReadStatus::Failed;
        result.error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        break;
      }
    }
  }
  ::close(fd);
  if (result.status != ReadStatus::Ok) result.bytes.clear();
  return result;
}

bool replaceKeepingBackup(const ReplacePaths& paths, std::string_view bytes, std::string& error) {
  if (!writeDurably(paths.temp, bytes, error)) {
    ::unlink(paths.temp.c_str());
    return false;
  }

  // A second name for the current file, moved over the backup: from here to the final rename
  // both the current file and the backup hold the old set.
  bool currentMoved = false;
  ::unlink(paths.backupTemp.c_str());  // left over by a crash
  if (::link(paths.file.c_str(), paths.backupTemp.c_str()) == 0) {
    if (::rename(paths.backupTemp.c_str(), paths.backup.c_str()) != 0) {
      error = failure("cannot replace", paths.backup, errno);
      ::unlink(paths.backupTemp.c_str());
      ::unlink(paths.temp.c_str());
      return false;
    }
    // Still there when the backup already was this very file (a crash after the last rename).
    ::unlink(paths.backupTemp.c_str());
  } else if (errno != ENOENT) {
    if (::rename(paths.file.c_str(), paths.backup.c_str()) == 0) {
      currentMoved = true;
    } else if (errno != ENOENT) {
      error = failure("cannot back up", paths.file, errno);
      ::unlink(paths.temp.c_str());
      return false;
    }
  }

  if (::rename(paths.temp.c_str(), paths.file.c_str()) != 0) {
    error = failure("cannot replace", paths.file, errno);
    if (currentMoved) ::rename(paths.backup.c_str(), paths.file.c_str());
    ::unlink(paths.temp.c_str());
    return false;
  }
  if (!flushDirectory(paths.dir, error)) {
    error += " (the new file is in place but may not survive a power cut)";
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string_view infix, std::string& error) {
  const std::string stem = file.string() + std::string(infix) + "-" + utcStamp();
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path target = n == 0 ? stem : stem + "-" + std::to_string(n);
    // link() refuses to replace an existing name, so nothing can be overwritten here.
    if (::link(file.c_str(), target.c_str()) == 0) {
      if (::unlink(file.c_str()) == 0) return target;
      error = failure("cannot move aside", file, errno);
      ::unlink(target.c_str());
      return std::nullopt;
    }
    if (errno == EEXIST) continue;
    if (errno == ENOENT) {
      error = failure("cannot move aside", file, errno);
      return std::nullopt;
    }
    // No hard links here (or a directory): check for the name, then rename.
    if (nameTaken(target)) continue;
    if (::rename(file.c_str(), target.c_str()) == 0) return target;
    error = failure("cannot move aside", file, errno);
    return std::nullopt;
  }
  error = "cannot move aside " + file.string() + ": no free name left";
  return std::nullopt;
}

}  // namespace platform::files
