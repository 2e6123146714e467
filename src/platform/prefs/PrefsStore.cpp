/*
 * Keeps the values in a map that getInt() and setInt() use without touching the disk. Construction
 * fills it from the main file or, failing that, from the backup. A change sets dirty_, and save(),
 * called directly or by autosave(), then writes the whole map through a temporary file. Only the
 * copy that holds the directory lock writes or moves files. With a StorageFlush, a written save
 * waits in flushing_ until followFlushes() sees that its flush has finished.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/prefs/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Failed autosaves double the wait from 1 second up to this: 2, 4, 8, 16, 32, then 60.
constexpr double kMaxAutosaveInterval = 60.0;
constexpr std::string_view kAside = ".unreadable";

// dump() without an error handler throws on invalid UTF-8, which makes it the test. serialize()
// replaces bad bytes instead, so such a key would be saved under a different name.
bool validUtf8(std::string_view text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

// file_ and backup_ are built from dir_, so dir_ must stay declared before them in the class.
PrefsStore::PrefsStore(std::filesystem::path dataDir, Log& log, PrefsSetup setup)
    : dir_(std::move(dataDir)),
      file_(dir_ / "prefs.json"),
      backup_(dir_ / "prefs.json.bak"),
      log_(log),
      schema_(std::move(setup.schema)),
      disk_(setup.disk ? *setup.disk : files::systemDisk()),
      lock_(std::move(setup.lock)),
      flush_(setup.flush) {
  load();
  // What the main file holds at start counts as durable, so readSaved() has an answer before the
  // first flush finishes.
  if (flush_) flushed_ = readFile();
}

bool PrefsStore::ensureDirectory(std::string& error) const {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    error = "cannot create " + dir_.string() + ": " + ec.message();
    return false;
  }
  return true;
}

void PrefsStore::load() {
  // The lock is settled before any file is read, because loadFrom() moves a bad file aside only
  // when this copy holds it.
  if (!lock_) lock_ = std::make_shared<DataDirLock>(dir_, disk_);
  if (lock_->held()) {
    files::removeLeftovers(disk_, file_);
    files::removeLeftovers(disk_, backup_);
  } else {
    saveError_ = lock_->problem();
    log_.error("prefs: " + lock_->problem() + "; this copy of the game does not save progress");
  }

  bool fileMissing = false;
  bool fileStuck = false;
  bool backupMissing = false;
  // fileStuck is not remembered, since keepCurrentAsBackup() examines the main file again at each
  // save. The backup's flag is kept in backupStuck_, because clearBackupSlot() looks only at what
  // kind of thing has the name, not at its contents.
  if (loadFrom(file_, fileMissing, fileStuck)) return;
  if (loadFrom(backup_, backupMissing, backupStuck_)) {
    log_.info(fileMissing ? "prefs: " + file_.string() + " is missing; loaded the backup"
                          : "prefs: loaded the backup " + backup_.string());
    // The main file is gone or unusable; the next save puts it back.
    dirty_ = true;
    return;
  }
  // Nothing is logged when both files are missing, as on a first start.
  if (!fileMissing || !backupMissing) log_.info("prefs: starting with defaults");
}

// Reads `path`; a file that is there but cannot be used is logged and moved aside (by the copy
// that holds the directory only). True when `path` supplied the values.
bool PrefsStore::loadFrom(const std::filesystem::path& path, bool& missing, bool& stuck) {
  files::ReadResult read = files::readWholeFile(disk_, path, prefs_format::kMaxFileBytes);
  missing = read.status == files::ReadStatus::Missing;
  if (missing) return false;
  prefs_format::Parsed parsed;
  if (read.status == files::ReadStatus::Failed) {
    parsed.problem = read.error;
  } else {
    parsed = prefs_format::parse(read.bytes, schema_);
  }
  if (!parsed.problem.empty()) {
    std::string error;
    if (!lock_->held()) {
      log_.error("prefs: " + path.string() + " is unreadable (" + parsed.problem +
                 "); left in place for the copy that owns it");
    } else if (!setAside(path, parsed.problem, error)) {
      stuck = true;
      log_.error("prefs: " + error);
    }
    return false;
  }
  for (const std::string& line : parsed.rejected)
    log_.error("prefs: " + path.string() + ": " + line);
  // Reached only when the file as a whole is usable, so a bad main file leaves the map empty for
  // the backup.
  values_ = std::move(parsed.values);
  return true;
}

// Logs only a successful move. On failure the text goes to the caller: loadFrom() logs it, while
// during a save it becomes the reason the save failed.
bool PrefsStore::setAside(const std::filesystem::path& path, const std::string& problem,
                          std::string& error) {
  std::string moveError;
  const auto aside = files::moveAside(disk_, path, kAside, moveError);
  if (!aside) {
    error = path.string() + " is unreadable (" + problem + ") and stays in the way: " + moveError;
    return false;
  }
  log_.error("prefs: " + path.string() + " is unreadable (" + problem + "); kept as " +
             aside->string());
  return true;
}

int32_t PrefsStore::getInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

std::optional<std::string> PrefsStore::refusal(std::string_view key) const {
  // A key already held passes at once, so a full store can still change its values.
  if (values_.find(key) != values_.end()) return std::nullopt;
  if (key.size() > prefs_format::kMaxKeyBytes)
    return "a key may be at most " + std::to_string(prefs_format::kMaxKeyBytes) + " bytes long";
  if (!validUtf8(key)) return "a key must be valid UTF-8";
  // With 10000 keys held the next one is refused: a file with 10001 would be rejected whole by
  // parse() at the next start.
  if (values_.size() >= prefs_format::kMaxKeys)
    return "the store holds " + std::to_string(prefs_format::kMaxKeys) + " keys, its most";
  return std::nullopt;
}

// The schema's range is not checked here. A value outside it is kept and returned by getInt() as
// given; serialize() clamps only what goes into the file.
bool PrefsStore::setInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return true;
    it->second = value;
  } else if (auto why = refusal(key)) {
    log_.error("prefs: key not stored: " + *why);
    return false;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
  return true;
}

bool PrefsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

bool PrefsStore::save() {
  if (!dirty_) return true;
  // Said once at start: this copy may not write, and saveError() keeps telling.
  if (!lock_->held()) return false;
  std::string error;
  if (!writeFiles(error)) {
    saveError_ = error;
    log_.error("prefs: not saved: " + error);
    return false;
  }
  // Cleared only after the files are written, so a failed save is tried again. With a flush it is
  // cleared before the data is durable, and followFlushes() sets it again if the flush fails.
  dirty_ = false;
  autosaveFrom_.reset();
  if (flush_) {
    // Saved once flushed: the error, if any, stays until then.
    flushing_.emplace_back(flush_->begin(), values_);
  } else {
    saveError_.reset();
    ++savesWritten_;
  }
  return true;
}

// Must be called regularly for flushed saves to be counted; autosave() and readSaved() do so.
void PrefsStore::followFlushes() {
  if (!flush_) return;
  // Failures come before finished flushes. If flush 3 failed and flush 4 has finished since, the
  // save waiting on 4 stays queued here, and the loop below then clears the error just set.
  if (auto failure = flush_->takeFailure()) {
    saveError_ = failure->second;
    log_.error("prefs: not saved: " + failure->second);
    while (!flushing_.empty() && flushing_.front().first <= failure->first) flushing_.pop_front();
    dirty_ = true;  // the next autosave writes it all again
  }
  const uint64_t finished = flush_->finished();
  // Several saves may finish between two calls: with 4 and 5 waiting and finished() at 5, both are
  // counted and flushed_ ends with the values of 5.
  while (!flushing_.empty() && flushing_.front().first <= finished) {
    flushed_ = std::move(flushing_.front().second);
    flushing_.pop_front();
    ++savesWritten_;
    saveError_.reset();
  }
}

bool PrefsStore::writeFiles(std::string& error) {
  if (!ensureDirectory(error)) return false;
  std::vector<std::string> adjusted;
  const std::optional<std::string> bytes =
      prefs_format::serialize(values_, schema_, adjusted, error);
  for (const std::string& line : adjusted) log_.error("prefs: " + line);
  if (!bytes) return false;
  const auto temporary = files::writeTemporary(disk_, file_, *bytes, serial_, error);
  if (!temporary) return false;
  // The new file is read back first, so the current file and the backup are touched only once the
  // new bytes have proved readable.
  if (!readsBackAs(*temporary, *bytes, error) || !keepCurrentAsBackup(error)) {
    disk_.unlink(*temporary);
    return false;
  }
  return files::putInPlace(disk_, *temporary, file_, error);
}

bool PrefsStore::readsBackAs(const std::filesystem::path& file, std::string_view bytes,
                             std::string& error) const {
  const files::ReadResult back = files::readWholeFile(disk_, file, prefs_format::kMaxFileBytes);
  if (back.status == files::ReadStatus::Ok && back.bytes == bytes) return true;
  error = back.status == files::ReadStatus::Failed
              ? back.error
              : file.string() + " did not read back as it was written";
  return false;
}

// The file in place becomes the backup only once it has proved itself; an unusable one is moved
// aside instead, and the backup stays as it is.
bool PrefsStore::keepCurrentAsBackup(std::string& error) {
  if (!clearBackupSlot(error)) return false;
  const files::ReadResult current = files::readWholeFile(disk_, file_, prefs_format::kMaxFileBytes);
  // With no main file there is nothing to keep, and the existing backup stays as the last good
  // copy.
  if (current.status == files::ReadStatus::Missing) return true;
  // Only `problem` counts: a file with skipped unknown keys still becomes the backup.
  const std::string problem = current.status == files::ReadStatus::Failed
                                  ? current.error
                                  : prefs_format::parse(current.bytes, schema_).problem;
  if (!problem.empty()) return setAside(file_, problem, error);
  return files::makeBackup(disk_, file_, backup_, current.bytes, serial_, error);
}

// A backup that could not be moved aside at load, or anything but a file at its name (a
// directory, say), goes aside before a new backup takes the name.
bool PrefsStore::clearBackupSlot(std::string& error) {
  const std::optional<files::NameHolds> holds = files::whatIsAt(disk_, backup_, error);
  if (!holds) return false;
  // Someone may have removed the stuck backup since the start; the name is then free again.
  if (*holds == files::NameHolds::Nothing) backupStuck_ = false;
  if (!backupStuck_ && *holds != files::NameHolds::SomethingElse) return true;
  const std::string problem = backupStuck_ ? "it could not be used at start" : "not a regular file";
  if (!setAside(backup_, problem, error)) return false;
  backupStuck_ = false;
  return true;
}

void PrefsStore::autosave(double realTime) {
  if (!lock_->held()) return;
  followFlushes();
  // A time earlier than the stored one restarts the wait, which could otherwise last until the
  // clock caught up.
  if (!autosaveFrom_ || realTime < *autosaveFrom_) autosaveFrom_ = realTime;
  // The start time stays put while nothing changes. Counted from 10.0, a change at 10.4 waits
  // until 11.0, but a first change at 15.0 is written at once.
  if (!dirty_ || realTime - *autosaveFrom_ < autosaveInterval_) return;
  // A disk that refuses gets asked less often, so it does not fill the log every second.
  autosaveInterval_ = save() ? 1.0 : std::min(autosaveInterval_ * 2, kMaxAutosaveInterval);
  // Set after save(), which clears it on success, so the next wait counts from this attempt
  // whether it worked or not.
  autosaveFrom_ = realTime;
}

PrefsStore::Values PrefsStore::readSaved() {
  followFlushes();
  return flush_ ? flushed_ : readFile();
}

// Unlike loadFrom(), it neither logs nor moves a bad file; any problem just gives an empty map.
PrefsStore::Values PrefsStore::readFile() const {
  files::ReadResult read = files::readWholeFile(disk_, file_, prefs_format::kMaxFileBytes);
  if (read.status != files::ReadStatus::Ok) return {};
  prefs_format::Parsed parsed = prefs_format::parse(read.bytes, schema_);
  return parsed.problem.empty() ? std::move(parsed.values) : Values{};
}

std::filesystem::path PrefsStore::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as it would make the data folder depend on the working
  // directory.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "jeep";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "jeep";
  return std::filesystem::path(".") / "jeep-data";
}

}  // namespace platform
