#pragma once
// Every file operation the preferences store makes goes through here, in the POSIX manner
// (a result below zero and errno on failure). The desktop uses the system's calls; a test
// records them to replay power cuts or makes them fail, and a build whose storage needs its
// own flush (a browser's) overrides flushDirectory().

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::files {

class Disk {
 public:
  virtual ~Disk();

  virtual int open(const std::filesystem::path& path, int flags, mode_t mode = 0);
  virtual ssize_t read(int fd, void* buffer, size_t size);
  virtual ssize_t write(int fd, const void* bytes, size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int fstat(int fd, struct stat& info);
  virtual int stat(const std::filesystem::path& path, struct stat& info);
  virtual int lstat(const std::filesystem::path& path, struct stat& info);
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int link(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int unlink(const std::filesystem::path& path);
  virtual int flock(int fd, int operation);
  // Makes the names in `dir` (creations, renames, removals) survive a power cut.
  virtual int flushDirectory(const std::filesystem::path& dir);
  // The names in `dir`; empty when it cannot be read.
  virtual std::vector<std::string> list(const std::filesystem::path& dir);
};

// The system's own calls, retried on EINTR. It holds no state.
Disk& systemDisk();

}  // namespace platform::files
