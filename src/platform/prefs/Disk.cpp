/*
 * Passes file operations on to the POSIX calls and keeps their convention: a negative result means
 * failure, with the reason in errno. Calls that a signal may interrupt go through
 * retryingInterrupts(), with close() deliberately left out. list() differs in that it reports no
 * error at all.
 */
#include "platform/prefs/Disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform::files {

namespace {

// EINTR from a read or write means that no bytes were moved, so repeating the call neither loses
// nor doubles data.
template <class Call>
auto retryingInterrupts(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

Disk::~Disk() = default;

int Disk::open(const std::filesystem::path& path, int flags, mode_t mode) {
  return retryingInterrupts([&] { return ::open(path.c_str(), flags, mode); });
}

ssize_t Disk::read(int fd, void* buffer, size_t size) {
  return retryingInterrupts([&] { return ::read(fd, buffer, size); });
}

ssize_t Disk::write(int fd, const void* bytes, size_t size) {
  return retryingInterrupts([&] { return ::write(fd, bytes, size); });
}

int Disk::fsync(int fd) {
  return retryingInterrupts([&] { return ::fsync(fd); });
}

int Disk::close(int fd) {
  // Retrying a close could close a descriptor another thread has just been given.
  return ::close(fd);
}

int Disk::fstat(int fd, struct stat& info) {
  return ::fstat(fd, &info);
}

int Disk::stat(const std::filesystem::path& path, struct stat& info) {
  return ::stat(path.c_str(), &info);
}

// Describes a link itself, where stat() describes what it leads to.
int Disk::lstat(const std::filesystem::path& path, struct stat& info) {
  return ::lstat(path.c_str(), &info);
}

int Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str());
}

int Disk::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::link(from.c_str(), to.c_str());
}

int Disk::unlink(const std::filesystem::path& path) {
  return ::unlink(path.c_str());
}

int Disk::flock(int fd, int operation) {
  return retryingInterrupts([&] { return ::flock(fd, operation); });
}

// Flushing a file does not secure its name; a rename is only sure to last once the directory is
// flushed too.
int Disk::flushDirectory(const std::filesystem::path& dir) {
  const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = fsync(fd);
  // The close may change errno, and putInPlace() tests it for EINVAL after a failed flush.
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return result;
}

// An error ends the walk quietly: a missing directory gives an empty list, a failure midway the
// names found so far.
std::vector<std::string> Disk::list(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  return names;
}

Disk& systemDisk() {
  static Disk disk;
  return disk;
}

}  // namespace platform::files
