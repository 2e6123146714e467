#pragma once
// The preferences store: 32-bit integers by text key, kept in one versioned JSON file in the
// data directory, which one copy of the game at a time may write (DataDirLock).
//
// Saving writes a new file under a name of its own, flushes it and reads it back; the file it
// replaces becomes the backup only after it has proved itself (parsed, checksum, the game's
// ranges); then the new file is renamed into place and the directory flushed. A file that
// cannot be used is moved aside, never overwritten, and the backup is used instead.

#include "platform/core/Log.h"
#include "platform/prefs/DataDirLock.h"
#include "platform/prefs/Disk.h"
#include "platform/prefs/PrefsFormat.h"
#include "platform/prefs/PrefsSchema.h"
#include "platform/prefs/StorageFlush.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PrefsSetup {
  PrefsSchema schema{};                 // the game's keys and their ranges
  std::shared_ptr<DataDirLock> lock{};  // held already (a relaunch hands it on); taken when empty
  files::Disk* disk = nullptr;          // the system's calls when empty
  // Where a written file counts as saved only once the flush begun after it finished.
  StorageFlush* flush = nullptr;
};

class PrefsStore {
 public:
  using Values = prefs_format::Values;

  // Loads the store from `dataDir` (created if missing). Problems are logged, never thrown.
  PrefsStore(std::filesystem::path dataDir, Log& log, PrefsSetup setup = {});

  int32_t getInt(std::string_view key, int32_t defaultValue) const;
  // Writing the value a key already holds changes nothing and costs no disk write. A new key
  // that refusal() turns down is not stored (false, and an error line).
  bool setInt(std::string_view key, int32_t value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  // Why `key` cannot be added: too long, not UTF-8, or the store is full. Nothing when it can.
  std::optional<std::string> refusal(std::string_view key) const;

  // Makes all writes so far persistent. False (and an error line) when that failed; always
  // false (said once, at start) for a copy that may not write.
  bool save();
  // The platform's own saving: at the end of a frame in which a value changed, at most once a
  // second of real time. The first call starts the clock; after a failed save it waits longer.
  void autosave(double realTime);
  bool dirty() const { return dirty_; }

  // Why progress is not being saved: the last save failed, or this copy may not write (another
  // copy holds the data directory, or it cannot be locked). Nothing while saving works.
  const std::optional<std::string>& saveError() const { return saveError_; }
  bool lockedByAnother() const { return lock_->state() == DataDirLock::State::HeldByAnother; }
  const std::shared_ptr<DataDirLock>& lock() const { return lock_; }

  const Values& values() const { return values_; }
  // What the main file on disk holds now (empty when missing or unusable); with a flush, what
  // the last finished flush made durable.
  Values readSaved();

  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& backupFile() const { return backup_; }
  size_t savesWritten() const { return savesWritten_; }

  // Where the game keeps its data: $XDG_DATA_HOME/jeep, else ~/.local/share/jeep, else
  // ./jeep-data.
  static std::filesystem::path defaultDataDir();

 private:
  void load();
  bool loadFrom(const std::filesystem::path& path, bool& missing, bool& stuck);
  bool ensureDirectory(std::string& error) const;
  bool writeFiles(std::string& error);
  bool readsBackAs(const std::filesystem::path& file, std::string_view bytes,
                   std::string& error) const;
  bool keepCurrentAsBackup(std::string& error);
  bool clearBackupSlot(std::string& error);
  bool setAside(const std::filesystem::path& path, const std::string& problem, std::string& error);
  Values readFile() const;
  void followFlushes();

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::filesystem::path backup_;
  Log& log_;
  PrefsSchema schema_;
  files::Disk& disk_;
  std::shared_ptr<DataDirLock> lock_;
  Values values_;
  bool dirty_ = false;
  size_t savesWritten_ = 0;
  unsigned serial_ = 0;  // for the names of temporary files
  std::optional<std::string> saveError_;
  // An unusable backup that could not be moved aside: saving must not replace it.
  bool backupStuck_ = false;
  StorageFlush* flush_;
  std::deque<std::pair<uint64_t, Values>> flushing_;  // saves written, by the flush begun after
  Values flushed_;
  std::optional<double> autosaveFrom_;
  double autosaveInterval_ = 1.0;
};

}  // namespace platform
