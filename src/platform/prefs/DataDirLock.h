#pragma once
// One writer per data directory: an advisory lock on <dir>/prefs.lock, held while this object
// lives. A second copy of the game on the same directory finds it held and must not write.

#include "platform/prefs/Disk.h"

#include <filesystem>
#include <string>

namespace platform {

class DataDirLock {
 public:
  enum class State { Held, HeldByAnother, Unavailable };

  static constexpr const char* kFileName = "prefs.lock";

  // Creates the directory when it is missing, then takes the lock without waiting for it.
  DataDirLock(const std::filesystem::path& dir, files::Disk& disk);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  // Why it is not held; empty while it is.
  const std::string& problem() const { return problem_; }

 private:
  int openLockFile(const std::filesystem::path& file);

  files::Disk& disk_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
};

}  // namespace platform
