// The preferences store: round trips, the backup, autosaving, unreadable files, leftovers of
// interrupted saves and a writer killed at random moments.

#include "PrefsFixture.h"
#include "TestDisks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace prefs_test {
namespace {

using platform::PrefsSetup;
using platform::StorageFlush;

// Gives 0 when the file cannot be examined. Tests compare two results to learn whether a save put
// a new file in place, which equal contents would not show.
ino_t inode(const fs::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(PrefsStoreTest, RoundTripsAcrossStoresAndKeepsThePreviousFileAsBackup) {
  // Both ends of the int32 range, zero, and a key whose quotes need escaping in JSON.
  const Values expected{{"totalscore", 750},
                        {"lowest", std::numeric_limits<int32_t>::min()},
                        {"highest", std::numeric_limits<int32_t>::max()},
                        {"zero", 0},
                        {"with space/and \"quotes\"", -3}};
  {
    PrefsStore store(dir_, log_);
    for (const auto& [key, value] : expected) store.setInt(key, value);
    store.setInt("gone", 5);
    // Set and deleted before the first save, so this key must not reach the file at all.
    store.deleteKey("gone");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.savesWritten(), 1u);
  }
  // A second store on the same directory knows just what the first one put on disk, so equal
  // values prove the round trip.
  PrefsStore again(dir_, log_);
  EXPECT_EQ(again.values(), expected);
  EXPECT_FALSE(again.hasKey("gone"));
  EXPECT_EQ(again.getInt("totalscore", -1), 750);
  EXPECT_EQ(again.getInt("never set", -1), -1);
  EXPECT_EQ(again.readSaved(), expected);
  EXPECT_FALSE(again.dirty());

  const nlohmann::json doc = nlohmann::json::parse(slurp(main()));
  EXPECT_EQ(doc["format"], "jeep-preferences");
  EXPECT_EQ(doc["version"], 1);
  EXPECT_EQ(doc["values"]["totalscore"], 750);
  // rfind at position 0 checks the prefix alone; the digits behind it are left open here.
  EXPECT_EQ(doc["checksum"].get<std::string>().rfind("crc32:", 0), 0u) << doc.dump();

  // The second save shifts the files by one: 750 moves to the backup and 800 becomes the main
  // file.
  again.setInt("totalscore", 800);
  ASSERT_TRUE(again.save());
  EXPECT_EQ(nlohmann::json::parse(slurp(backup()))["values"]["totalscore"], 750);
  EXPECT_EQ(nlohmann::json::parse(slurp(main()))["values"]["totalscore"], 800);
  EXPECT_EQ(namesStartingWith(dir_, "prefs.json.tmp"), std::vector<std::string>{});
  EXPECT_EQ(namesStartingWith(dir_, "prefs.json.bak.tmp"), std::vector<std::string>{});
  EXPECT_EQ(errors(log_), std::vector<std::string>{});
  EXPECT_EQ(again.saveError(), std::nullopt);
}

TEST_F(PrefsStoreTest, UnchangedWritesCostNoDiskWrite) {
  {
    PrefsStore store(dir_, log_);
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
  }
  // Remembered to show later that the file was not even rewritten with equal contents.
  const ino_t written = inode(main());
  PrefsStore store(dir_, log_);
  EXPECT_TRUE(store.save()) << "a freshly loaded store has nothing to write";
  // Neither call changes anything: the value is already 1 and the key does not exist. Both must
  // leave the store clean.
  store.setInt("a", 1);
  store.deleteKey("absent");
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(store.save());
  // The first call starts the clock and the second comes five seconds later, so the one-second
  // limit cannot be the reason that nothing is written.
  store.autosave(0.0);
  store.autosave(5.0);
  EXPECT_EQ(store.savesWritten(), 0u);
  EXPECT_EQ(inode(main()), written) << "the file was replaced";

  // A real change is the counter-check: the count rises and the file gets another inode.
  store.setInt("a", 2);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.savesWritten(), 1u);
  EXPECT_NE(inode(main()), written);
}

TEST_F(PrefsStoreTest, AutosavesAtMostOncePerSecond) {
  struct Step {
    double time;
    std::optional<int32_t> set;  // written just before the autosave call
    bool explicitSave = false;   // a save() by the game just before
    // Running total after the autosave call, explicit saves included.
    size_t savesAfter;
  };
  // With the clock started at 10.0, the change waits through 10.99 and is saved at 11.0. The
  // change at 11.5 waits until 12.0, one second after that save. After the explicit save at 30.25,
  // the call at 31.0 is just 0.75 seconds later and writes nothing; 31.25 does.
  const std::vector<Step> steps{
      {10.0, 1, false, 0},  // the first call starts the clock
      {10.5, {}, false, 0},  {10.99, {}, false, 0}, {11.0, {}, false, 1},  {11.5, 2, false, 1},
      {11.99, {}, false, 1}, {12.0, {}, false, 2},  {30.0, {}, false, 2},  // nothing changed
      {30.0, 3, false, 3},  // a long quiet spell: saved at once
      {30.25, 4, true, 4},  // the game saved itself; the clock starts over
      {30.5, 5, false, 4},   {31.0, {}, false, 4},  {31.25, {}, false, 5},
  };
  PrefsStore store(dir_, log_);
  for (const Step& step : steps) {
    // The order matters: the change comes first, so that an explicit save includes it and the
    // autosave call behind it finds nothing left to write.
    if (step.set) store.setInt("a", *step.set);
    if (step.explicitSave) {
      ASSERT_TRUE(store.save());
    }
    store.autosave(step.time);
    EXPECT_EQ(store.savesWritten(), step.savesAfter) << "at " << step.time;
  }
  EXPECT_EQ(loaded(dir_).at("a"), 5);
}

TEST_F(PrefsStoreTest, UnreadableMainFileFallsBackToBackupAndIsKeptAside) {
  // Two valid files with the same values: good has no checksum and serves as the backup, while
  // saved carries one and is the raw material for the checksum cases.
  const std::string good = prefsFile(R"({"totalscore": 500, "laps": 3})");
  const std::string saved = savedBytes(root_ / "scratch", {{"totalscore", 500}, {"laps", 3}});
  std::string tooManyKeys = "{";
  // The loop includes kMaxKeys itself, so it makes kMaxKeys + 1 keys, one more than allowed. The
  // first key gets no comma before it.
  for (size_t i = 0; i <= platform::prefs_format::kMaxKeys; ++i)
    tooManyKeys += (i ? ", \"" : "\"") + std::to_string(i) + "\": 1";
  // Each case breaks one thing. Changing 500 to 800 leaves valid JSON of the same length, so just
  // the checksum can reveal it. The oversized file is a good one behind kMaxFileBytes spaces,
  // which JSON would skip, so its size is the fault. The garbage bytes need their explicit length
  // of 18 because they start with a zero byte, where a plain C string would end.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"garbage", std::string("\x00\xff\x13not json at all", 18)},
      {"empty", ""},
      {"wrong format",
       R"({"format": "something-else", "version": 1, "values": {"totalscore": 1}})"},
      {"no format", R"({"version": 1, "values": {"totalscore": 1}})"},
      {"values not an object", R"({"format": "jeep-preferences", "version": 1, "values": [1]})"},
      {"newer version", R"({"format": "jeep-preferences", "version": 2, "values": {}})"},
      {"version zero", R"({"format": "jeep-preferences", "version": 0, "values": {}})"},
      {"version as text", R"({"format": "jeep-preferences", "version": "1", "values": {}})"},
      {"top level array", "[1, 2, 3]"},
      {"deeply nested", std::string(200000, '[') + std::string(200000, ']')},
      {"checksum that does not match", replaced(saved, "500", "800")},
      {"checksum not at the end", saved.substr(0, saved.size() - 1)},
      {"checksum under another name", replaced(saved, "\"checksum\"", "\"checksun\"")},
      {"too many keys", prefsFile(tooManyKeys + "}")},
      {"too large", std::string(platform::prefs_format::kMaxFileBytes, ' ') + good},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty directory for each case, or the files moved aside by earlier cases would be counted
    // too.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A log per case, so that exactly one error line can be expected below.
    Log log(false);
    spit(main(), c.bytes);
    spit(backup(), good);

    PrefsStore store(dir_, log);
    EXPECT_EQ(store.values(), (Values{{"totalscore", 500}, {"laps", 3}}));
    const std::vector<std::string> errs = errors(log);
    ASSERT_EQ(errs.size(), 1u) << joined(errs);
    EXPECT_NE(errs[0].find("prefs.json is unreadable"), std::string::npos) << errs[0];

    const auto aside = asideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside.begin()->first.rfind("prefs.json.unreadable-", 0), 0u) << aside.begin()->first;
    // The bytes must survive unchanged, including the empty file and the one with a zero byte.
    EXPECT_EQ(aside.begin()->second, c.bytes);
    EXPECT_EQ(slurp(backup()), good);

    // The main file comes back from the backup on the next save; the bad bytes stay aside.
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.save());
    // loaded() opens another store on the directory, so this compares what is on disk with what is
    // in memory.
    EXPECT_EQ(loaded(dir_), store.values());
    // Compares names and contents: the save must neither touch the file moved aside nor add
    // another.
    EXPECT_EQ(asideFiles(dir_), aside);
  }
}

TEST_F(PrefsStoreTest, BothFilesUnreadableGivesDefaultsAndKeepsBothAside) {
  const std::string badMain = R"({"format": "jeep-preferences", "version": 1, "values": {"a")";
  // Split in two because a hex escape takes in every hex digit that follows, and the E of ELF is
  // one.
  const std::string badBackup =
      "\x7f"
      "ELF not preferences";
  spit(main(), badMain);
  spit(backup(), badBackup);

  PrefsStore store(dir_, log_);
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(store.getInt("totalscore", 42), 42);
  // Unlike a recovery from the backup, this leaves no values worth writing, so the store starts
  // clean.
  EXPECT_FALSE(store.dirty());
  // One error line for each of the two files.
  EXPECT_EQ(errors(log_).size(), 2u) << joined(errors(log_));

  auto aside = asideFiles(dir_);
  ASSERT_EQ(aside.size(), 2u);
  std::map<std::string, std::string> byKind;
  // Cuts the name at the marker, leaving the original file name. For the backup that is
  // prefs.json.bak, so the two kinds stay apart whatever follows the marker.
  for (const auto& [name, bytes] : aside) byKind[name.substr(0, name.find(".unreadable-"))] = bytes;
  EXPECT_EQ(byKind["prefs.json"], badMain);
  EXPECT_EQ(byKind["prefs.json.bak"], badBackup);

  store.setInt("totalscore", 10);
  ASSERT_TRUE(store.save());
  // Saving over a directory with both files gone must leave the two kept copies as they were.
  EXPECT_EQ(asideFiles(dir_), aside);
  EXPECT_EQ(loaded(dir_).at("totalscore"), 10);
}

TEST_F(PrefsStoreTest, MissingMainFileLoadsBackupWithInfoLine) {
  spit(backup(), prefsFile(R"({"totalscore": 9})"));
  PrefsStore store(dir_, log_);
  EXPECT_EQ(store.getInt("totalscore", 0), 9);
  // A missing main file is no error: the backup is loaded, and the log gets a line below error
  // level.
  EXPECT_EQ(errors(log_), std::vector<std::string>{});
  ASSERT_FALSE(log_.pending().empty());
  EXPECT_NE(log_.pending().front().text.find("missing"), std::string::npos);
  EXPECT_TRUE(asideFiles(dir_).empty());
}

TEST_F(PrefsStoreTest, MovingAsideNeverOverwritesAnEarlierUnreadableFile) {
  // Within the same second the time stamps collide; each file must still get its own name.
  const std::vector<std::string> bad{"{1", "{2", "{3"};
  for (const std::string& bytes : bad) {
    spit(main(), bytes);
    // Constructing the store is enough: loading happens there, and so does the move of the bad
    // file.
    PrefsStore store(dir_, log_);
  }
  // The map is ordered by name, not by arrival, so the contents are compared without regard to
  // order. A lost file would leave fewer than three entries.
  std::multiset<std::string> kept;
  for (const auto& [name, bytes] : asideFiles(dir_)) kept.insert(bytes);
  EXPECT_EQ(kept, std::multiset<std::string>(bad.begin(), bad.end()));
}

TEST_F(PrefsStoreTest, RejectsValuesThatAreNotInt32AndLoadsTheOtherKeys) {
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // The first two are one above the int32 maximum and one below its minimum, and the third is 2 to
  // the power of 64, too large even for uint64. 1.0 and 1e3 are whole numbers but written as
  // floating point, which is refused as well.
  const std::string bad[] = {"2147483648", "-2147483649", "18446744073709551616",
                             "1.5",        "1.0",         "1e3",
                             "\"x\"",      "true",        "null",
                             "{}",         "[]",          "{\"a\": 1}",
                             deep};
  for (const std::string& value : bad) {
    // Shortened because the nested value is 400000 characters long.
    SCOPED_TRACE(value.substr(0, 20));
    Log log(false);
    // The bad value sits between two good ones, so the test also shows that loading goes on behind
    // it.
    spit(main(), prefsFile(R"({"good": 1, "speed": )" + value + R"(, "last": -2})"));
    PrefsStore store(dir_, log);
    EXPECT_EQ(store.values(), (Values{{"good", 1}, {"last", -2}}));
    const std::vector<std::string> errs = errors(log);
    ASSERT_EQ(errs.size(), 1u) << joined(errs);
    EXPECT_NE(errs[0].find("\"speed\""), std::string::npos) << errs[0];
    EXPECT_TRUE(asideFiles(dir_).empty()) << "a readable file with a bad value is not moved";
    // Dropping a bad value does not count as a change, so loading alone causes no rewrite of the
    // file.
    EXPECT_FALSE(store.dirty());
  }
}

TEST_F(PrefsStoreTest, CreatesAMissingDataDirectory) {
  const fs::path nested = root_ / "new" / "deeper" / "jeep";
  PrefsStore store(nested, log_);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(store.file(), nested / "prefs.json");
  EXPECT_EQ(store.backupFile(), nested / "prefs.json.bak");
  store.setInt("a", 1);
  EXPECT_TRUE(store.save());
  EXPECT_EQ(errors(log_), std::vector<std::string>{});
}

TEST_F(PrefsStoreTest, WorksInMemoryWhenTheDirectoryCannotBeCreated) {
  // A regular file where a parent directory is needed makes creating the directory fail.
  spit(root_ / "plainfile", "x");
  PrefsStore store(root_ / "plainfile" / "jeep", log_);
  EXPECT_EQ(errors(log_).size(), 1u);
  store.setInt("a", 7);
  EXPECT_EQ(store.getInt("a", 0), 7);
  // The value stays usable in memory, but save() must report that it did not reach the disk.
  EXPECT_FALSE(store.save());
  EXPECT_EQ(errors(log_).size(), 1u) << "said once, at start";
  ASSERT_TRUE(store.saveError());
  EXPECT_NE(store.saveError()->find("plainfile"), std::string::npos) << *store.saveError();
  EXPECT_TRUE(store.dirty());
}

// Starts each test with a main file holding 2 and a backup holding 1, then makes the disk refuse
// new files. The two saves here use a store without setup_, so they do not go through disk_; a
// test has to pass setup_ to meet the failure.
class FailingSaveTest : public PrefsStoreTest {
 protected:
  void SetUp() override {
    PrefsStoreTest::SetUp();
    PrefsStore store(dir_, log_);
    store.setInt("a", 1);
    ASSERT_TRUE(store.save());
    store.setInt("a", 2);
    ASSERT_TRUE(store.save());
    mainBytes_ = slurp(main());
    backupBytes_ = slurp(backup());
    // The temporary file cannot be made, as on a disk that turned read-only.
    disk_.failFrom(Call::Create, EROFS);
  }
  void unblock() { disk_.heal(); }

  FailingDisk disk_;
  // Points at disk_, so healing that disk also changes what an already open store meets.
  PrefsSetup setup_{{}, nullptr, &disk_};
  std::string mainBytes_;
  std::string backupBytes_;
};

TEST_F(FailingSaveTest, ReportsTheFailureAndLeavesOldFilesIntact) {
  PrefsStore store(dir_, log_, setup_);
  store.setInt("a", 3);
  EXPECT_FALSE(store.save());
  ASSERT_EQ(errors(log_).size(), 1u);
  EXPECT_NE(errors(log_)[0].find("prefs.json.tmp"), std::string::npos) << errors(log_)[0];
  ASSERT_TRUE(store.saveError());
  EXPECT_NE(store.saveError()->find("Read-only file system"), std::string::npos)
      << *store.saveError();
  // The unsaved 3 must stay pending, or the retry after unblock() would have nothing to write.
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.savesWritten(), 0u);
  // The failure comes before either old file is touched, so both must match byte for byte.
  EXPECT_EQ(slurp(main()), mainBytes_);
  EXPECT_EQ(slurp(backup()), backupBytes_);

  unblock();
  EXPECT_TRUE(store.save());
  EXPECT_EQ(store.saveError(), std::nullopt) << "a save that works clears the report";
  EXPECT_EQ(loaded(dir_).at("a"), 3);
}

TEST_F(FailingSaveTest, AutosaveAsksARefusingDiskLessOften) {
  PrefsStore store(dir_, log_, setup_);
  store.setInt("a", 3);
  std::vector<double> attempts;
  // Quarter seconds are exact in binary, so the times collected can be compared with ==.
  for (double t = 0; t <= 8.0; t += 0.25) {
    // A refused attempt adds an error line, so a growing count marks the calls that really tried
    // the disk.
    size_t before = errors(log_).size();
    store.autosave(t);
    if (errors(log_).size() > before) attempts.push_back(t);
  }
  // The clock starts at 0. The first attempt comes after one second, the next after two more and
  // the third after four more: the wait doubles with each refusal.
  EXPECT_EQ(attempts, (std::vector<double>{1.0, 3.0, 7.0}));

  unblock();
  // At 10.0 just three seconds have passed since the refusal at 7.0. By 15.0 it is eight, enough
  // for one more doubling, so one save must have gone through by then.
  store.autosave(10.0);
  store.autosave(15.0);
  EXPECT_EQ(store.savesWritten(), 1u);
  store.setInt("a", 4);
  store.autosave(15.5);
  store.autosave(16.0);
  EXPECT_EQ(store.savesWritten(), 2u) << "back to once a second after a good save";
}

TEST_F(PrefsStoreTest, RecoversFromLeftoversOfAnInterruptedSave) {
  // Killed after the backup became a second name for the main file, before the final rename,
  // by this version (names of their own) and by older ones (fixed names).
  const std::string old = prefsFile(R"({"a": 1})");
  spit(main(), old);
  // A hard link, so both names share one inode. Writing into the main file in place would change
  // the backup as well; the save has to put a new file under the main name.
  ASSERT_EQ(::link(main().c_str(), backup().c_str()), 0);
  spit(dir_ / "prefs.json.tmp", "{\"half");
  spit(dir_ / "prefs.json.tmp-4242-7", "{\"half");
  // Leftovers of the backup step are further names for the main file, so removing them must not
  // harm its contents.
  ASSERT_EQ(::link(main().c_str(), (dir_ / "prefs.json.bak.tmp").c_str()), 0);
  ASSERT_EQ(::link(main().c_str(), (dir_ / "prefs.json.bak.tmp-4242-8").c_str()), 0);

  PrefsStore store(dir_, log_);
  EXPECT_EQ(store.getInt("a", 0), 1);
  store.setInt("a", 2);
  ASSERT_TRUE(store.save());
  // The backup must still hold the old bytes with 1, although it began as the same file as the
  // main one.
  EXPECT_EQ(slurp(backup()), old);
  EXPECT_EQ(loaded(dir_).at("a"), 2);
  EXPECT_EQ(namesStartingWith(dir_, "prefs.json.tmp"), std::vector<std::string>{});
  EXPECT_EQ(namesStartingWith(dir_, "prefs.json.bak.tmp"), std::vector<std::string>{});
  EXPECT_EQ(errors(log_), std::vector<std::string>{});
}

TEST_F(PrefsStoreTest, ReadSavedPeeksAtTheDiskWithoutSideEffects) {
  PrefsStore store(dir_, log_);
  // No file exists yet, which reads as an empty set and not as a failure.
  EXPECT_TRUE(store.readSaved().empty());
  store.setInt("a", 1);
  ASSERT_TRUE(store.save());
  store.setInt("a", 2);
  // The 2 is in memory alone; readSaved() must answer from the disk.
  EXPECT_EQ(store.readSaved(), (Values{{"a", 1}}));

  spit(main(), "{not json");
  // Counts lines of every level, so even an info line from the peek would be noticed.
  const size_t linesBefore = log_.pending().size();
  EXPECT_TRUE(store.readSaved().empty());
  EXPECT_EQ(log_.pending().size(), linesBefore);
  // A store that loaded this file would move it aside; the peek must leave it in place.
  EXPECT_EQ(slurp(main()), "{not json");
  EXPECT_TRUE(asideFiles(dir_).empty());
}

// Storage that makes files durable only when the test says a flush has finished.
class ManualFlush : public StorageFlush {
 public:
  // Numbers the flushes 1, 2, 3 and so on; a test finishes them by setting done to the latest
  // number reached.
  uint64_t begin() override { return ++begun; }
  uint64_t finished() const override { return done; }
  std::optional<std::pair<uint64_t, std::string>> takeFailure() override {
    // Hands the failure out once and clears it, so a second call finds nothing to report.
    return std::exchange(failure, std::nullopt);
  }
  uint64_t begun = 0;
  uint64_t done = 0;
  std::optional<std::pair<uint64_t, std::string>> failure;
};

TEST_F(PrefsStoreTest, WithAFlushASaveCountsOnlyOnceFlushedAndAFailedFlushIsWrittenAgain) {
  ManualFlush flush;
  PrefsStore store(dir_, log_, PrefsSetup{.flush = &flush});
  store.setInt("a", 1);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(flush.begun, 1u);
  EXPECT_TRUE(store.readSaved().empty()) << "written, but not yet durable";
  EXPECT_EQ(store.savesWritten(), 0u);
  store.setInt("a", 2);
  ASSERT_TRUE(store.save());
  // Finishes the first flush while the second is still open, so the saved state is the 1 and not
  // the 2 written after it.
  flush.done = 1;
  EXPECT_EQ(store.readSaved(), (Values{{"a", 1}}));
  EXPECT_EQ(store.savesWritten(), 1u);

  // The second flush fails: said in the log, and the next autosave writes the values again.
  flush.failure = {{2, "the browser's storage is full"}};
  // This call picks up the failure and also starts the autosave clock, so the retry is due by 1.5.
  store.autosave(0.0);
  EXPECT_EQ(errors(log_),
            std::vector<std::string>{"prefs: not saved: the browser's storage is full"});
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.saveError(), "the browser's storage is full");
  EXPECT_EQ(store.readSaved(), (Values{{"a", 1}}));
  store.autosave(1.5);
  // Writing the values again begins a flush of its own, number 3.
  EXPECT_EQ(flush.begun, 3u);
  flush.done = 3;
  EXPECT_EQ(store.readSaved(), (Values{{"a", 2}}));
  // Flushes 1 and 3 count as saves; the failed second one does not.
  EXPECT_EQ(store.savesWritten(), 2u);
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(store.saveError(), std::nullopt);
}

TEST(PrefsStoreDefaultDataDir, FollowsXdgThenHome) {
  struct Env {
    const char* name;
    // Empty optional means the variable was not set, which is different from being set to an empty
    // string.
    std::optional<std::string> saved;
  };
  std::vector<Env> env{{"XDG_DATA_HOME", {}}, {"HOME", {}}};
  for (Env& e : env) {
    // Copied into a string because the pointer from getenv may not survive the later setenv calls.
    if (const char* v = std::getenv(e.name)) e.saved = v;
  }
  // Only an absolute XDG path is used. A relative, empty or unset one falls back to HOME, and with
  // neither usable the result is a directory below the current one.
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/jeep"},
      {"relative/data", "/home/u", "/home/u/.local/share/jeep"},
      {"", "/home/u", "/home/u/.local/share/jeep"},
      {nullptr, "/home/u", "/home/u/.local/share/jeep"},
      {nullptr, nullptr, "./jeep-data"},
      {"", "", "./jeep-data"},
  };
  // A null value removes the variable, so one helper serves both the cases and the restoring at
  // the end.
  auto put = [](const char* name, const char* value) {
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  };
  for (const auto& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(PrefsStore::defaultDataDir(), fs::path(c.expected))
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
        << " HOME=" << (c.home ? c.home : "(unset)");
  }
  // The environment belongs to the whole process, so later tests must find it as it was.
  for (const Env& e : env) put(e.name, e.saved ? e.saved->c_str() : nullptr);
}

// A writer saving in a loop is killed at random moments; whatever it left must load as one
// complete set, never a mix and never a torn file.
TEST_F(PrefsStoreTest, KilledWriterAlwaysLeavesACompleteSet) {
  constexpr int kIterations = 300;
  constexpr int kKeys = 20;
  // The fixed seed repeats the same delays in each run, though the exact moment of a kill still
  // depends on scheduling.
  std::mt19937 rng(20240517);
  std::uniform_int_distribution<int> delayMicros(0, 3000);

  // Carried from one round to the next: the directory is not emptied, so each writer goes on from
  // what the last one left.
  int64_t loaded = 0;  // the counter the last load found; 0 for an empty store
  int killsAfterASave = 0;
  for (int i = 0; i < kIterations; ++i) {
    SCOPED_TRACE("iteration " + std::to_string(i));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      ::execl(PREFS_WRITER, PREFS_WRITER, dir_.c_str(), fd.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);

    int64_t started = -1;
    // The first number from the writer is the counter it loaded. The read waits for it, so the
    // delay starts once the writer is running. If the writer ends early, the read returns 0, since
    // the parent has closed its own write end.
    const bool ready = ::read(fds[0], &started, sizeof started) == sizeof started;
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // After this the writer is gone and can send nothing more, but what it already sent is still
    // waiting in the pipe.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(ready) << "the writer did not start";
    EXPECT_EQ(started, loaded) << "the writer loaded something else than we did";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    // Reads to the end of the pipe and keeps the last complete number. If that is 41, the store
    // may hold 41, or 42 when the kill fell between finishing a save and reporting it.
    int64_t reported = started;
    for (int64_t n; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) reported = n;
    ::close(fds[0]);
    if (reported > started) ++killsAfterASave;

    Log log(false);
    PrefsStore store(dir_, log);
    // Even a file that was recovered from would leave an error line, so this demands a clean load.
    ASSERT_EQ(errors(log), std::vector<std::string>{});
    const Values& values = store.values();
    if (values.empty()) {
      loaded = 0;
    } else {
      ASSERT_EQ(values.size(), static_cast<size_t>(kKeys));
      // Each save gives all keys the same counter, so one key's value stands for the set and any
      // other value shows a mix of two saves.
      loaded = values.begin()->second;
      for (int k = 0; k < kKeys; ++k) {
        ASSERT_EQ(store.getInt("k" + std::to_string(k), -1), loaded) << "a mixed set";
      }
    }
    // The last finished save, or the one that finished just before the kill went unreported.
    ASSERT_TRUE(loaded == reported || loaded == reported + 1)
        << "loaded " << loaded << ", last finished save " << reported;
  }
  EXPECT_TRUE(asideFiles(dir_).empty());
  // Guards the test itself: if no writer got as far as a save, the checks above would prove
  // nothing.
  EXPECT_GT(killsAfterASave, 0) << "the kills all came before the first save";
  RecordProperty("kills_after_a_save", killsAfterASave);
}

}  // namespace
}  // namespace prefs_test
