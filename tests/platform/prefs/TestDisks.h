#pragma once
// Disks for the preferences tests: one that refuses a chosen call the way a full, broken or
// read-only disk does, and one that records every change it makes so that a power cut after
// any of them can be replayed.

#include "platform/prefs/Disk.h"

#include <map>
#include <string>
#include <vector>

namespace prefs_test {

enum class Call { Create, Write, Sync, Close, Link, Rename, FlushDirectory };

class FailingDisk : public platform::files::Disk {
 public:
  // From the (`skip` + 1)th call of that kind on, it fails with `err`.
  void failFrom(Call call, int err, int skip = 0);
  void heal() { failing_ = false; }
  // Calls of that kind asked for, failed ones included.
  int calls(Call call) const;

  int open(const std::filesystem::path& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* bytes, size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int flushDirectory(const std::filesystem::path& dir) override;

 private:
  bool fails(Call call);

  std::map<Call, int> calls_;
  bool failing_ = false;
  Call call_ = Call::Create;
  int err_ = 0;
  int skip_ = 0;
};

struct DiskChange {
  enum Kind { Create, Write, Sync, Rename, Link, Unlink, SyncDirectory } kind;
  int fd = -1;
  std::string name{};  // file names within the data directory
  std::string to{};
  std::string bytes{};
  bool truncates = false;
};

class RecordingDisk : public platform::files::Disk {
 public:
  // Without hard links, as some file systems are: link() fails with EPERM.
  bool hardLinks = true;
  std::vector<DiskChange> changes;

  int open(const std::filesystem::path& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* bytes, size_t size) override;
  int fsync(int fd) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int unlink(const std::filesystem::path& path) override;
  int flushDirectory(const std::filesystem::path& dir) override;

 private:
  std::map<int, bool> writable_;  // descriptors opened for writing
};

}  // namespace prefs_test
