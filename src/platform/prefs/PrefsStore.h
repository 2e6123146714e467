#pragma once
// The preferences store: 32-bit integers by text key, kept in one versioned JSON file in the
// data directory. Saving is atomic (temporary file, flush, rename, flush the directory) and the
// previous version stays as a backup. A file that cannot be read is moved aside, never
// overwritten, and the backup is used instead.

#include "platform/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore {
 public:
  using Values = std::map<std::string, int32_t, std::less<>>;

  // Loads the store from `dataDir` (created if missing). Problems are logged, never thrown.
  PrefsStore(std::filesystem::path dataDir, Log& log);

  int32_t getInt(std::string_view key, int32_t defaultValue) const;
  // Writing the value a key already holds changes nothing and costs no disk write.
  void setInt(std::string_view key, int32_t value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);

  // Makes all writes so far persistent. False (and an error line) when the disk refused.
  bool save();
  // The platform's own saving: at the end of a frame in which a value changed, at most once a
  // second of real time. The first call starts the clock; after a failed save it waits longer.
  void autosave(double realTime);
  bool dirty() const { return dirty_; }

  const Values& values() const { return values_; }
  // What the main file on disk holds now (empty when missing or unreadable).
  Values readSaved() const;

  const std::filesystem::path& file() const { return file_; }
  const std::filesystem::path& backupFile() const { return backup_; }
  size_t savesWritten() const { return savesWritten_; }

  // Where the game keeps its data: $XDG_DATA_HOME/jeep, else ~/.local/share/jeep, else
  // ./jeep-data.
  static std::filesystem::path defaultDataDir();

 private:
  void load();
  bool ensureDirectory(std::string& error) const;
  bool moveStuckFilesAside(std::string& error);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::filesystem::path backup_;
  Log& log_;
  Values values_;
  bool dirty_ = false;
  size_t savesWritten_ = 0;
  // An unreadable file that could not be moved aside: saving must not replace it.
  bool fileStuck_ = false;
  bool backupStuck_ = false;
  std::optional<double> autosaveFrom_;
  double autosaveInterval_ = 1.0;
};

}  // namespace platform
