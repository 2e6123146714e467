#include "platform/prefs/DataDirLock.h"

#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {

DataDirLock::DataDirLock(const std::filesystem::path& dir, files::Disk& disk) : disk_(disk) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    problem_ = "cannot create " + dir.string() + ": " + ec.message();
    return;
  }
  const std::filesystem::path file = dir / kFileName;
  fd_ = openLockFile(file);
  if (fd_ < 0) {
    problem_ = files::failure("cannot open the lock file", file, errno);
    return;
  }
  struct stat info {};
  if (disk_.fstat(fd_, info) != 0 || !S_ISREG(info.st_mode)) {
    problem_ = file.string() + " is not a regular file";
  } else if (disk_.flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::HeldByAnother;
    problem_ = "another copy of the game is using the data directory " + dir.string();
  } else {
    problem_ = files::failure("cannot lock", file, errno);
  }
  disk_.close(fd_);
  fd_ = -1;
}

DataDirLock::~DataDirLock() {
  // Closing the last descriptor releases the lock.
  if (fd_ >= 0) disk_.close(fd_);
}

int DataDirLock::openLockFile(const std::filesystem::path& file) {
  // Non-blocking: a FIFO at the name must not hold the start up.
  constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;
  const int fd = disk_.open(file, O_RDWR | O_CREAT | kFlags, 0644);
  if (fd >= 0 || (errno != EROFS && errno != EACCES)) return fd;
  // A read-only disk still takes a lock on a file that is there already; saves then fail with
  // their own reason.
  const int saved = errno;
  const int readOnly = disk_.open(file, O_RDONLY | kFlags);
  if (readOnly < 0) errno = saved;
  return readOnly;
}

}  // namespace platform
