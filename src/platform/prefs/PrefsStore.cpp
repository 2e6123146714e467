#include "platform/prefs/PrefsStore.h"

#include "platform/prefs/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view kFormat = "jeep-preferences";
constexpr int64_t kVersion = 1;
// Preferences are a few kilobytes; anything near this is not ours and must not eat the memory.
constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
constexpr double kMaxAutosaveInterval = 60.0;

struct Parsed {
  std::string problem;  // why the file as a whole cannot be used; empty when it can
  PrefsStore::Values values;
  std::vector<std::string> rejected;  // one line for each key that was skipped
};

std::string preview(const nlohmann::json& value) {
  // dump() recurses, and a hostile file can nest deeper than the stack goes.
  if (value.is_array()) return "[...]";
  if (value.is_object()) return "{...}";
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 40) + "...";
  return text;
}

// Why `value` is not a 32-bit integer, or nothing when it is (then `out` holds it).
std::optional<std::string> whyNotInt32(const nlohmann::json& value, int32_t& out) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  if (value.is_number_unsigned()) {
    uint64_t u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(hi)) return "out of the 32-bit range";
    out = static_cast<int32_t>(u);
    return std::nullopt;
  }
  if (value.is_number_integer()) {
    int64_t i = value.get<int64_t>();
    if (i < lo || i > hi) return "out of the 32-bit range";
    out = static_cast<int32_t>(i);
    return std::nullopt;
  }
  if (value.is_number_float()) return "not a whole number";
  return std::string("a ") + value.type_name() + ", not a number";
}

Parsed parse(const std::string& text) {
  Parsed result;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    result.problem = text.empty() ? "empty file" : "not valid JSON, perhaps cut short";
    return result;
  }
  if (!doc.is_object()) {
    result.problem = "not a JSON object";
    return result;
  }
  auto format = doc.find("format");
  if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat) {
    result.problem = "not a preferences file (format is not \"" + std::string(kFormat) + "\")";
    return result;
  }
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) {
    result.problem = "no version number";
    return result;
  }
  // JSON readers keep non-negative integers as unsigned, so signed here means negative.
  if (version->is_number_unsigned() && version->get<uint64_t>() > static_cast<uint64_t>(kVersion)) {
    result.problem = "version " + preview(*version) + " is newer than this game knows (" +
                     std::to_string(kVersion) + ")";
    return result;
  }
  if (!version->is_number_unsigned() || version->get<uint64_t>() < 1) {
    result.problem = "unknown version " + preview(*version);
    return result;
  }
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) {
    result.problem = "\"values\" is not an object";
    return result;
  }
  for (const auto& [key, value] : values->items()) {
    int32_t number = 0;
    if (auto why = whyNotInt32(value, number)) {
      result.rejected.push_back("key \"" + key + "\" = " + preview(value) +
                                " is not a 32-bit integer (" + *why + "); skipped");
      continue;
    }
    result.values.emplace(key, number);
  }
  return result;
}

std::string serialize(const PrefsStore::Values& values) {
  nlohmann::ordered_json doc;
  doc["format"] = kFormat;
  doc["version"] = kVersion;
  nlohmann::ordered_json& out = doc["values"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) out[key] = value;
  // Keys are arbitrary bytes; replacing bad UTF-8 beats throwing in the middle of a save.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path dataDir, Log& log)
    : dir_(std::move(dataDir)),
      file_(dir_ / "prefs.json"),
      backup_(dir_ / "prefs.json.bak"),
      log_(log) {
  load();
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
  std::string error;
  if (!ensureDirectory(error)) {
    log_.error("prefs: " + error + "; preferences are kept in memory only");
  }

  // Reads `path`; a file that is there but cannot be used is logged and moved aside.
  // Returns true when `path` supplied the values.
  auto tryLoad = [&](const std::filesystem::path& path, bool& missing, bool& stuck) {
    files::ReadResult read = files::readWholeFile(path, kMaxFileBytes);
    missing = read.status == files::ReadStatus::Missing;
    if (missing) return false;
    Parsed parsed;
    if (read.status == files::ReadStatus::Failed) {
      parsed.problem = read.error;
    } else {
      parsed = parse(read.bytes);
    }
    if (!parsed.problem.empty()) {
      std::string moveError;
      auto aside = files::moveAside(path, ".unreadable", moveError);
      if (aside) {
        log_.error("prefs: " + path.string() + " is unreadable (" + parsed.problem + "); kept as " +
                   aside->string());
      } else {
        stuck = true;
        log_.error("prefs: " + path.string() + " is unreadable (" + parsed.problem +
                   ") and stays in place: " + moveError);
      }
      return false;
    }
    for (const std::string& line : parsed.rejected) {
      log_.error("prefs: " + path.string() + ": " + line);
    }
    values_ = std::move(parsed.values);
    return true;
  };

  bool fileMissing = false;
  bool backupMissing = false;
  if (tryLoad(file_, fileMissing, fileStuck_)) return;
  if (tryLoad(backup_, backupMissing, backupStuck_)) {
    log_.info(fileMissing ? "prefs: " + file_.string() + " is missing; loaded the backup"
                          : "prefs: loaded the backup " + backup_.string());
    // The main file is gone or unusable; the next save puts it back.
    dirty_ = true;
    return;
  }
  if (!fileMissing || !backupMissing) log_.info("prefs: starting with defaults");
}

int32_t PrefsStore::getInt(std::string_view key, int32_t defaultValue) const {
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void PrefsStore::setInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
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

bool PrefsStore::moveStuckFilesAside(std::string& error) {
  for (auto [path, stuck] : {std::pair{&file_, &fileStuck_}, std::pair{&backup_, &backupStuck_}}) {
    if (!*stuck) continue;
    auto aside = files::moveAside(*path, ".unreadable", error);
    if (!aside) {
      error = "the unreadable " + path->string() + " is in the way: " + error;
      return false;
    }
    log_.info("prefs: unreadable " + path->string() + " kept as " + aside->string());
    *stuck = false;
  }
  return true;
}

bool PrefsStore::save() {
  if (!dirty_) return true;
  std::string error;
  const files::ReplacePaths paths{dir_, file_, dir_ / "prefs.json.tmp", backup_,
                                  dir_ / "prefs.json.bak.tmp"};
  if (!ensureDirectory(error) || !moveStuckFilesAside(error) ||
      !files::replaceKeepingBackup(paths, serialize(values_), error)) {
    log_.error("prefs: not saved: " + error);
    return false;
  }
  dirty_ = false;
  ++savesWritten_;
  autosaveFrom_.reset();
  return true;
}

void PrefsStore::autosave(double realTime) {
  if (!autosaveFrom_ || realTime < *autosaveFrom_) autosaveFrom_ = realTime;
  if (!dirty_ || realTime - *autosaveFrom_ < autosaveInterval_) return;
  // A disk that refuses gets asked less often, so it does not fill the log every second.
  autosaveInterval_ = save() ? 1.0 : std::min(autosaveInterval_ * 2, kMaxAutosaveInterval);
  autosaveFrom_ = realTime;
}

PrefsStore::Values PrefsStore::readSaved() const {
  files::ReadResult read = files::readWholeFile(file_, kMaxFileBytes);
  if (read.status != files::ReadStatus::Ok) return {};
  Parsed parsed = parse(read.bytes);
  return parsed.problem.empty() ? std::move(parsed.values) : Values{};
}

std::filesystem::path PrefsStore::defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "jeep";
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "jeep";
  return std::filesystem::path(".") / "jeep-data";
}

}  // namespace platform
