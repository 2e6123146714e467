/*
 * Puts test behaviour around the real disk calls of the base class. The failing disk asks fails()
 * first and reaches the real call when that says no; the recording disk makes the real call first
 * and notes it if it succeeded. Both follow the system call convention of returning -1 with the
 * reason in errno.
 */
#include "TestDisks.h"

#include <fcntl.h>

#include <cerrno>

namespace prefs_test {

// Replaces any earlier plan. The skip count starts here, not at the calls already counted: with a
// skip of 2 the next two calls of that kind pass and the third fails.
void FailingDisk::failFrom(Call call, int err, int skip) {
  failing_ = true;
  call_ = call;
  err_ = err;
  skip_ = skip;
}

int FailingDisk::calls(Call call) const {
  // find() instead of the index operator, which would insert an entry and is not allowed in a
  // const method.
  auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

bool FailingDisk::fails(Call call) {
  // Counted before any decision, so refused calls are included.
  ++calls_[call];
  if (!failing_ || call != call_) return false;
  // Reached by calls of the chosen kind alone, so other calls do not use up the skips.
  if (skip_ > 0) {
    --skip_;
    return false;
  }
  errno = err_;
  return true;
}

int FailingDisk::open(const std::filesystem::path& path, int flags, mode_t mode) {
  // Only new files count as creations: the lock file is opened whether it exists or not.
  if ((flags & O_EXCL) && fails(Call::Create)) return -1;
  return Disk::open(path, flags, mode);
}

ssize_t FailingDisk::write(int fd, const void* bytes, size_t size) {
  return fails(Call::Write) ? -1 : Disk::write(fd, bytes, size);
}

int FailingDisk::fsync(int fd) {
  return fails(Call::Sync) ? -1 : Disk::fsync(fd);
}

int FailingDisk::close(int fd) {
  if (!fails(Call::Close)) return Disk::close(fd);
  // The real close below may overwrite errno, so the chosen error is put back after it.
  const int err = errno;
  Disk::close(fd);  // the descriptor is gone all the same, as with a real failing close
  errno = err;
  return -1;
}

int FailingDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return fails(Call::Rename) ? -1 : Disk::rename(from, to);
}

int FailingDisk::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  return fails(Call::Link) ? -1 : Disk::link(from, to);
}

int FailingDisk::flushDirectory(const std::filesystem::path& dir) {
  return fails(Call::FlushDirectory) ? -1 : Disk::flushDirectory(dir);
}

int RecordingDisk::open(const std::filesystem::path& path, int flags, mode_t mode) {
  const int fd = Disk::open(path, flags, mode);
  if (fd < 0) return fd;
  // Set at each successful open, because the system reuses descriptor numbers.
  writable_[fd] = (flags & O_ACCMODE) != O_RDONLY;
  if (flags & O_CREAT)
    changes.push_back(
        {DiskChange::Create, fd, path.filename().string(), "", "", (flags & O_TRUNC) != 0});
  return fd;
}

ssize_t RecordingDisk::write(int fd, const void* bytes, size_t size) {
  const ssize_t n = Disk::write(fd, bytes, size);
  // Keeps the n bytes really written, which may be fewer than were asked for.
  if (n > 0)
    changes.push_back(
        {DiskChange::Write, fd, "", "", std::string(static_cast<const char*>(bytes), n)});
  return n;
}

int RecordingDisk::fsync(int fd) {
  const int result = Disk::fsync(fd);
  // A sync through a read-only descriptor succeeds but is left out of the record.
  if (result == 0 && writable_[fd]) changes.push_back({DiskChange::Sync, fd});
  return result;
}

int RecordingDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  const int result = Disk::rename(from, to);
  if (result == 0)
    changes.push_back({DiskChange::Rename, -1, from.filename().string(), to.filename().string()});
  return result;
}

int RecordingDisk::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!hardLinks) {
    errno = EPERM;
    return -1;
  }
  const int result = Disk::link(from, to);
  if (result == 0)
    changes.push_back({DiskChange::Link, -1, from.filename().string(), to.filename().string()});
  return result;
}

int RecordingDisk::unlink(const std::filesystem::path& path) {
  const int result = Disk::unlink(path);
  if (result == 0) changes.push_back({DiskChange::Unlink, -1, path.filename().string()});
  return result;
}

int RecordingDisk::flushDirectory(const std::filesystem::path& dir) {
  const int result = Disk::flushDirectory(dir);
  if (result == 0) changes.push_back({DiskChange::SyncDirectory});
  return result;
}

}  // namespace prefs_test
