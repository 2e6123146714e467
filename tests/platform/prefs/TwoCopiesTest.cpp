// Two copies of the game on one data directory: the one that came first writes, the other runs
// without saving, touches no file and says why; killed at random moments, the two never damage
// or lose a save.

#include "PrefsFixture.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace prefs_test {
namespace {

std::set<std::string> names(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) out.insert(entry.path().filename());
  return out;
}

TEST_F(PrefsStoreTest, ASecondCopyNeitherWritesNorMovesAnything) {
  PrefsStore first(dir_, log_);
  first.setInt("a", 1);
  ASSERT_TRUE(first.save());
  first.setInt("a", 2);
  ASSERT_TRUE(first.save());
  spit(main(), "{damaged");
  const std::set<std::string> before = names(dir_);

  Log log(false);
  PrefsStore second(dir_, log);
  EXPECT_TRUE(second.lockedByAnother());
  EXPECT_EQ(second.values(), (Values{{"a", 1}})) << "it reads the backup, in memory only";
  ASSERT_TRUE(second.saveError());
  EXPECT_NE(second.saveError()->find("another copy of the game is using the data directory"),
            std::string::npos)
      << *second.saveError();
  EXPECT_NE(joined(errors(log)).find("another copy"), std::string::npos) << joined(errors(log));
  second.setInt("a", 3);
  EXPECT_FALSE(second.save());
  second.autosave(0.0);
  second.autosave(5.0);
  EXPECT_EQ(names(dir_), before);
  EXPECT_EQ(slurp(main()), "{damaged");
  EXPECT_TRUE(asideFiles(dir_).empty());

  // The first copy goes on saving, and puts the damaged file aside itself.
  first.setInt("a", 4);
  EXPECT_TRUE(first.save());
  EXPECT_EQ(asideFiles(dir_).size(), 1u);
  EXPECT_EQ(loaded(dir_).at("a"), 4);
}

TEST_F(PrefsStoreTest, AHandedOnLockKeepsOtherCopiesOut) {
  auto first = std::make_unique<PrefsStore>(dir_, log_);
  std::shared_ptr<platform::DataDirLock> lock = first->lock();
  first.reset();  // a relaunch: the old application has ended
  Log log(false);
  PrefsStore intruder(dir_, log);
  EXPECT_TRUE(intruder.lockedByAnother());
  PrefsStore next(dir_, log_, {{}, lock});
  EXPECT_TRUE(next.lock()->held());
  next.setInt("a", 1);
  EXPECT_TRUE(next.save());
}

struct Writer {
  pid_t pid = -1;
  int pipe = -1;
  int64_t started = -1;
  int64_t last = -1;  // the counter of the last finished save, or where it started
  int saves = 0;
};

Writer startWriter(const fs::path& dir) {
  Writer w;
  int fds[2];
  if (::pipe(fds) != 0) return w;
  w.pid = ::fork();
  if (w.pid == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::execl(PREFS_WRITER, PREFS_WRITER, dir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  w.pipe = fds[0];
  return w;
}

bool awaitStart(Writer& w) {
  const bool ready = ::read(w.pipe, &w.started, sizeof w.started) == sizeof w.started;
  w.last = w.started;
  return ready;
}

// Kills the writer and reads what it reported; false when it ended by itself.
bool stop(Writer& w) {
  ::kill(w.pid, SIGKILL);
  int status = 0;
  ::waitpid(w.pid, &status, 0);
  for (int64_t n; ::read(w.pipe, &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
    w.last = n;
    ++w.saves;
  }
  ::close(w.pipe);
  return WIFSIGNALED(status);
}

// Two writers start together on one directory, again and again, and are killed at random
// moments; whatever they left must load as one complete set: the last save of the one that
// wrote, or the one it had just finished when the kill came.
TEST_F(PrefsStoreTest, TwoCopiesKilledAtRandomNeverDamageOrLoseASave) {
  constexpr int kRounds = 300;
  constexpr int kKeys = 20;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 20000);  // a save takes a few ms

  int64_t loaded = 0;
  int roundsWithSaves = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Writer a = startWriter(dir_);
    Writer b = startWriter(dir_);
    ASSERT_GE(a.pid, 0);
    ASSERT_GE(b.pid, 0);
    const bool ready = awaitStart(a) && awaitStart(b);
    if (ready) std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    const bool aKilled = stop(a);
    const bool bKilled = stop(b);
    ASSERT_TRUE(ready) << "a writer did not start";
    ASSERT_TRUE(aKilled && bKilled) << "a writer stopped by itself";
    ASSERT_FALSE(a.saves > 0 && b.saves > 0)
        << "both copies wrote: " << a.saves << " and " << b.saves << " saves";

    const Writer& writer = b.saves > 0 ? b : a;
    if (writer.saves > 0) {
      ++roundsWithSaves;
      EXPECT_EQ(writer.started, loaded) << "the writing copy started from something else";
    }
    Log log(false);
    PrefsStore store(dir_, log);
    ASSERT_EQ(errors(log), std::vector<std::string>{});
    const Values& values = store.values();
    int64_t now = 0;
    if (!values.empty()) {
      ASSERT_EQ(values.size(), static_cast<size_t>(kKeys));
      now = values.begin()->second;
      for (int k = 0; k < kKeys; ++k)
        ASSERT_EQ(store.getInt("k" + std::to_string(k), -1), now) << "a mixed set";
    }
    // The last finished save, or the one that finished just before the kill went unreported.
    const int64_t reported = writer.saves > 0 ? writer.last : loaded;
    ASSERT_TRUE(now == reported || now == reported + 1)
        << "loaded " << now << ", last finished save " << reported;
    loaded = now;
  }
  EXPECT_TRUE(asideFiles(dir_).empty());
  EXPECT_GT(roundsWithSaves, kRounds / 4) << "the kills mostly came before the first save";
  RecordProperty("rounds_with_saves", roundsWithSaves);
}

}  // namespace
}  // namespace prefs_test
