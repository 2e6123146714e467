/*
 * Holds the helpers that the preferences tests use to stage files on disk and to read back what a
 * store left there. Most work on plain bytes, so a test can compare files exactly. The fixture
 * gives each test its own root directory and removes it afterwards.
 */
#include "PrefsFixture.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace prefs_test {

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string prefsFile(const std::string& valuesJson) {
  // The raw text stops after the values key, so the closing brace has to be added behind
  // valuesJson.
  return R"({"format": "jeep-preferences", "version": 1, "values": )" + valuesJson + "}\n";
}

std::string savedBytes(const fs::path& scratch, const Values& values) {
  // Without this, a file left by an earlier call would be loaded and its extra keys saved too.
  fs::remove_all(scratch);
  Log log(false);
  {
    PrefsStore store(scratch, log);
    for (const auto& [key, value] : values) store.setInt(key, value);
    EXPECT_TRUE(store.save());
  }
  return slurp(scratch / "prefs.json");
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  // EXPECT instead of ASSERT, because ASSERT needs a function returning void. With no match the
  // text comes back unchanged and the test is marked failed.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> errors(const Log& log) {
  std::vector<std::string> out;
  for (const platform::LogLine& line : log.pending()) {
    if (line.level == platform::LogLevel::Error) out.push_back(line.text);
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::map<std::string, std::string> asideFiles(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.find(".unreadable-") != std::string::npos)
      out[name] = entry.is_regular_file() ? slurp(entry.path()) : "(not a file)";
  }
  return out;
}

std::vector<std::string> namesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can match at position 0 alone, which makes this a
    // starts-with test.
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  return out;
}

platform::PrefsSchema gameLikeSchema() {
  return {{"LevelLOcked", {1, 15}}, {"totalscore", {0, std::numeric_limits<int32_t>::max()}}};
}

Values loaded(const fs::path& dir, const platform::PrefsSchema& schema) {
  Log log(false);
  return PrefsStore(dir, log, {schema}).values();
}

void PrefsStoreTest::SetUp() {
  // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
  // path.
  std::string pattern = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  dir_ = root_ / "data";
  fs::create_directories(dir_);
}

void PrefsStoreTest::TearDown() {
  // The error_code overload keeps a failed cleanup from throwing out of TearDown.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

}  // namespace prefs_test
