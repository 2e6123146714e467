#pragma once
// Shared pieces of the preferences tests: a fresh data directory per test, whole-file reads and
// writes, the files moved aside, and a schema like the game's.

#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace prefs_test {

namespace fs = std::filesystem;
using platform::Log;
using platform::PrefsStore;
using Values = PrefsStore::Values;

std::string slurp(const fs::path& file);
void spit(const fs::path& file, const std::string& bytes);
// A preferences file as versions without a checksum wrote it.
std::string prefsFile(const std::string& valuesJson);
// The bytes a store of this version writes for `values` (saved in `scratch`, emptied first).
std::string savedBytes(const fs::path& scratch, const Values& values);
// `text` with the first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to);
std::vector<std::string> errors(const Log& log);
std::string joined(const std::vector<std::string>& lines);
// Files that were moved aside as unreadable, keyed by name.
std::map<std::string, std::string> asideFiles(const fs::path& dir);
// Names in `dir` that start with `prefix`.
std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix);
// Two keys with ranges, as the game registers its own.
platform::PrefsSchema gameLikeSchema();
// What a store loading `dir` now sees (with a log of its own, so a second copy's line stays out
// of the test's).
Values loaded(const fs::path& dir, const platform::PrefsSchema& schema = {});

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  fs::path main() const { return dir_ / "prefs.json"; }
  fs::path backup() const { return dir_ / "prefs.json.bak"; }

  fs::path root_;
  fs::path dir_;
  Log log_{false};
};

}  // namespace prefs_test
