// Files the store must not trust: flipped bits, values of the wrong type or out of range for the
// game's keys, FIFOs, devices and directories at either name, and files too big to be ours. Each
// is moved aside, the backup is used, and the last good copy survives the saves that follow.

#include "PrefsFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace prefs_test {
namespace {

using platform::PrefsSetup;
namespace format = platform::prefs_format;

class DamagedFilesTest : public PrefsStoreTest {
 protected:
  // Starts over with `mainBytes` as the main file and a good backup of other values.
  void restart(const std::string& mainBytes) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    spit(main(), mainBytes);
    spit(backup(), backupBytes_);
  }

  void SetUp() override {
    PrefsStoreTest::SetUp();
    backupBytes_ = savedBytes(root_ / "scratch-backup", backupValues_);
  }

  const Values backupValues_{{"totalscore", 500}, {"LevelLOcked", 4}};
  std::string backupBytes_;
};

// How the store tells a damaged file, bit by bit; the tables here and in PrefsStoreTest show
// what it then does with one.
TEST_F(DamagedFilesTest, EverySingleFlippedBitIsNoticed) {
  const std::string good =
      savedBytes(root_ / "scratch", {{"totalscore", 7250}, {"LevelLOcked", 9}});
  ASSERT_EQ(format::parse(good, gameLikeSchema()).problem, "");
  int noticed = 0;
  for (size_t byte = 0; byte < good.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = good;
      flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
      if (!format::parse(flipped, gameLikeSchema()).problem.empty()) {
        ++noticed;
      } else {
        ADD_FAILURE() << "bit " << bit << " of byte " << byte << " ('" << good[byte]
                      << "') went unnoticed:\n"
                      << flipped;
      }
    }
  }
  EXPECT_EQ(noticed, static_cast<int>(good.size() * 8));
}

TEST_F(DamagedFilesTest, AGameKeyOfTheWrongTypeOrOutOfItsRangeDamagesTheFile) {
  const std::vector<std::string> hostile = {"\"9\"", "9.0",  "9.5", "16", "0",         "-1",
                                            "true",  "null", "[9]", "{}", "2147483648"};
  for (const std::string& value : hostile) {
    SCOPED_TRACE(value);
    restart(prefsFile(R"({"totalscore": 9000, "LevelLOcked": )" + value + "}"));
    Log log(false);
    PrefsStore store(dir_, log, {gameLikeSchema()});
    EXPECT_EQ(store.values(), backupValues_);
    const std::vector<std::string> errs = errors(log);
    ASSERT_EQ(errs.size(), 1u) << joined(errs);
    EXPECT_NE(errs[0].find("\"LevelLOcked\""), std::string::npos) << errs[0];
    ASSERT_EQ(asideFiles(dir_).size(), 1u);

    // Two saves later the good copy is still there: the damaged file never became a backup.
    store.setInt("totalscore", 600);
    ASSERT_TRUE(store.save());
    store.setInt("totalscore", 700);
    ASSERT_TRUE(store.save());
    Values previous = backupValues_;
    previous["totalscore"] = 600;
    EXPECT_EQ(format::parse(slurp(backup()), gameLikeSchema()).values, previous);
    EXPECT_EQ(asideFiles(dir_).size(), 1u);
  }
  // The same values under a key the game does not know are skipped, as before.
  restart(prefsFile(R"({"totalscore": 9000, "someone else's": "9"})"));
  Log log(false);
  PrefsStore store(dir_, log, {gameLikeSchema()});
  EXPECT_EQ(store.values(), (Values{{"totalscore", 9000}}));
  EXPECT_TRUE(asideFiles(dir_).empty());
}

TEST_F(DamagedFilesTest, AFileDamagedAfterItWasWrittenNeverBecomesTheBackup) {
  PrefsStore store(dir_, log_, {gameLikeSchema()});
  store.setInt("totalscore", 100);
  ASSERT_TRUE(store.save());
  store.setInt("totalscore", 200);
  ASSERT_TRUE(store.save());
  const std::string lastGood = slurp(backup());
  // One digit rots on the disk; the file still parses.
  const std::string rotten = replaced(slurp(main()), "200", "208");
  spit(main(), rotten);

  store.setInt("totalscore", 300);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(slurp(backup()), lastGood);
  EXPECT_EQ(loaded(dir_).at("totalscore"), 300);
  const auto aside = asideFiles(dir_);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside.begin()->second, rotten);
}

TEST_F(DamagedFilesTest, SpecialFilesAtEitherNameAreRefusedWithoutBlocking) {
  const struct {
    const char* kind;
    void (*make)(const fs::path&);
  } kinds[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  const std::string good = savedBytes(root_ / "scratch", {{"totalscore", 900}});
  for (const auto& k : kinds) {
    for (const bool atMain : {true, false}) {
      SCOPED_TRACE(std::string(k.kind) + (atMain ? " as the main file" : " as the backup"));
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      k.make(atMain ? main() : backup());
      spit(atMain ? backup() : main(), good);

      Log log(false);
      PrefsStore store(dir_, log);
      EXPECT_EQ(store.values(), (Values{{"totalscore", 900}}));
      store.setInt("totalscore", 950);
      ASSERT_TRUE(store.save()) << joined(errors(log));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(main())));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backup())));
      EXPECT_EQ(slurp(backup()), good);
      const auto aside = asideFiles(dir_);
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(aside.begin()->second, "(not a file)");
      EXPECT_EQ(loaded(dir_).at("totalscore"), 950);
    }
  }
}

TEST_F(DamagedFilesTest, KeysOutOfTheGamesRangesAreSavedWithinThem) {
  PrefsStore store(dir_, log_, {gameLikeSchema()});
  store.setInt("LevelLOcked", 99);  // as an outside writer might
  store.setInt("totalscore", -5);
  store.setInt("free", -5);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store.values(), (Values{{"LevelLOcked", 99}, {"totalscore", -5}, {"free", -5}}))
      << "the store itself keeps what it was given";
  EXPECT_EQ(loaded(dir_, gameLikeSchema()),
            (Values{{"LevelLOcked", 15}, {"totalscore", 0}, {"free", -5}}));
  EXPECT_TRUE(asideFiles(dir_).empty()) << "the next start must not take its own file as damaged";
  EXPECT_EQ(errors(log_).size(), 2u) << joined(errors(log_));
}

TEST_F(DamagedFilesTest, KeysAndFilesHaveLimits) {
  PrefsStore store(dir_, log_);
  EXPECT_FALSE(store.setInt(std::string(format::kMaxKeyBytes + 1, 'k'), 1));
  EXPECT_FALSE(store.setInt("\xff\xfe", 1)) << "not UTF-8";
  EXPECT_TRUE(store.values().empty());
  for (size_t i = 0; i < format::kMaxKeys; ++i) ASSERT_TRUE(store.setInt(std::to_string(i), 1));
  EXPECT_EQ(store.refusal("one more"), "the store holds 10000 keys, its most");
  EXPECT_FALSE(store.setInt("one more", 1));
  EXPECT_TRUE(store.setInt("7", 2)) << "a key it holds can still change";
  ASSERT_TRUE(store.save());
  EXPECT_EQ(loaded(dir_).size(), format::kMaxKeys);

  // Keys of control characters take six bytes each in the file: too big to save.
  PrefsStore other(root_ / "other", log_);
  for (size_t i = 0; i < format::kMaxKeys; ++i)
    ASSERT_TRUE(other.setInt(std::string(format::kMaxKeyBytes - 8, '\x01') + std::to_string(i), 1));
  EXPECT_FALSE(other.save());
  ASSERT_TRUE(other.saveError());
  EXPECT_NE(other.saveError()->find("more than 4194304"), std::string::npos) << *other.saveError();
  EXPECT_FALSE(fs::exists(root_ / "other" / "prefs.json"));
}

}  // namespace
}  // namespace prefs_test
