// A disk that refuses at any step of a save: the save says so (false, the reason kept for the
// player and the console), the files on disk still load as the last good save, nothing
// temporary is left behind, and the next save that works clears the report.

#include "PrefsFixture.h"
#include "TestDisks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace prefs_test {
namespace {

struct FailingStep {
  const char* name;
  Call call;
  int err;
  int skip;  // calls of that kind that still work first
  bool newFileInPlace;
};

TEST_F(PrefsStoreTest, AFailedSaveIsReportedAndTheLastGoodSaveStillLoads) {
  const std::vector<FailingStep> steps = {
      {"creating the new file", Call::Create, ENOSPC, 0, false},
      {"writing it", Call::Write, ENOSPC, 0, false},
      {"flushing it", Call::Sync, EIO, 0, false},
      {"closing it", Call::Close, EIO, 0, false},
      {"linking the backup", Call::Link, EROFS, 0, false},
      {"renaming the backup", Call::Rename, EIO, 0, false},
      {"renaming the new file into place", Call::Rename, EROFS, 1, false},
      {"flushing the directory", Call::FlushDirectory, EIO, 0, true},
  };
  for (const FailingStep& step : steps) {
    SCOPED_TRACE(step.name);
    fs::remove_all(dir_);
    {
      PrefsStore first(dir_, log_);
      first.setInt("a", 1);
      ASSERT_TRUE(first.save());
      first.setInt("a", 2);
      ASSERT_TRUE(first.save());
    }
    const std::string mainBefore = slurp(main());
    FailingDisk disk;
    Log log(false);
    PrefsStore store(dir_, log, {{}, nullptr, &disk});
    disk.failFrom(step.call, step.err, step.skip);
    store.setInt("a", 3);

    EXPECT_FALSE(store.save());
    ASSERT_TRUE(store.saveError());
    EXPECT_NE(store.saveError()->find(std::strerror(step.err)), std::string::npos)
        << *store.saveError();
    EXPECT_EQ(errors(log).size(), 1u) << joined(errors(log));
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(loaded(dir_).at("a"), step.newFileInPlace ? 3 : 2);
    if (!step.newFileInPlace) {
      EXPECT_EQ(slurp(main()), mainBefore);
    }
    EXPECT_EQ(namesStartingWith(dir_, "prefs.json.tmp"), std::vector<std::string>{});
    EXPECT_EQ(namesStartingWith(dir_, "prefs.json.bak.tmp"), std::vector<std::string>{});
    EXPECT_TRUE(asideFiles(dir_).empty());

    disk.heal();
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.saveError(), std::nullopt);
    EXPECT_EQ(loaded(dir_).at("a"), 3);
  }
}

}  // namespace
}  // namespace prefs_test
