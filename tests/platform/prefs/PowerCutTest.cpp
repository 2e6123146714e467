// Power cuts. A run of saves is recorded call by call (files created, written, flushed, renamed,
// linked, removed, the directory flushed); then, for every prefix of those calls, the directory
// a cut at that moment could leave is rebuilt and loaded: with all writes since each file's last
// flush on the disk, with none of them, and with half. Each must load as the last save reported
// done or the one in flight, never less, and without a damaged file.

#include "PrefsFixture.h"
#include "TestDisks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

namespace prefs_test {
namespace {

// The data directory as the disk holds it: names lead to files, and a file keeps apart what is
// surely on the disk (flushed) from what may still be lost.
class DiskModel {
 public:
  explicit DiskModel(const fs::path& dir) {
    std::map<ino_t, int> byInode;
    for (const auto& entry : fs::directory_iterator(dir)) {
      struct stat info {};
      EXPECT_EQ(::stat(entry.path().c_str(), &info), 0);
      auto [it, fresh] = byInode.emplace(info.st_ino, static_cast<int>(files_.size()));
      if (fresh) files_.push_back({slurp(entry.path()), slurp(entry.path())});
      names_[entry.path().filename().string()] = it->second;
    }
  }

  void apply(const DiskChange& c) {
    switch (c.kind) {
      case DiskChange::Create: {
        auto it = names_.find(c.name);
        if (it == names_.end()) {
          it = names_.emplace(c.name, static_cast<int>(files_.size())).first;
          files_.push_back({});
        }
        if (c.truncates) files_[it->second].written.clear();
        open_[c.fd] = it->second;
        break;
      }
      case DiskChange::Write:
        files_[open_.at(c.fd)].written += c.bytes;
        break;
      case DiskChange::Sync:
        files_[open_.at(c.fd)].flushed = files_[open_.at(c.fd)].written;
        break;
      case DiskChange::Rename:
        // Two names of one file: rename() leaves both.
        if (names_.count(c.to) && names_.at(c.to) == names_.at(c.name)) break;
        names_[c.to] = names_.at(c.name);
        names_.erase(c.name);
        break;
      case DiskChange::Link:
        names_[c.to] = names_.at(c.name);
        break;
      case DiskChange::Unlink:
        names_.erase(c.name);
        break;
      case DiskChange::SyncDirectory:
        break;
    }
  }

  enum class Cut { AllWritesKept, UnflushedLost, UnflushedHalfKept };

  void rebuild(const fs::path& dir, Cut cut) const {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& [name, index] : names_) {
      const File& f = files_[index];
      std::string bytes = f.written;
      if (cut != Cut::AllWritesKept && f.written.compare(0, f.flushed.size(), f.flushed) == 0) {
        const size_t keep = cut == Cut::UnflushedLost ? f.flushed.size()
                                                      : (f.flushed.size() + f.written.size()) / 2;
        bytes.resize(keep);
      } else if (cut != Cut::AllWritesKept) {
        bytes = f.flushed;
      }
      spit(dir / name, bytes);
    }
  }

 private:
  struct File {
    std::string flushed;
    std::string written;
  };
  std::vector<File> files_;
  std::map<std::string, int> names_;
  std::map<int, int> open_;  // descriptor -> file
};

Values valuesOfSave(int n) {
  Values v{{"totalscore", 1000 * n}, {"LevelLOcked", 1 + n % 15}};
  for (int k = 0; k < n; ++k) v["extra" + std::to_string(k)] = n;
  return v;
}

class PowerCutTest : public PrefsStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PowerCutTest, EveryCutLoadsTheLastSaveReportedDoneOrTheOneInFlight) {
  constexpr int kSaves = 5;
  {
    PrefsStore first(dir_, log_, {gameLikeSchema()});
    for (const auto& [key, value] : valuesOfSave(0)) first.setInt(key, value);
    ASSERT_TRUE(first.save());
  }
  const DiskModel before(dir_);
  RecordingDisk disk;
  disk.hardLinks = GetParam();
  std::vector<size_t> doneAfter;  // how many changes had been made when save n said done
  {
    PrefsStore store(dir_, log_, {gameLikeSchema(), nullptr, &disk});
    for (int n = 1; n <= kSaves; ++n) {
      for (const auto& [key, value] : valuesOfSave(n)) store.setInt(key, value);
      ASSERT_TRUE(store.save());
      doneAfter.push_back(disk.changes.size());
    }
  }
  ASSERT_EQ(errors(log_), std::vector<std::string>{});

  DiskModel model = before;
  const fs::path replay = root_ / "replay";
  int cuts = 0;
  for (size_t k = 0; k <= disk.changes.size(); ++k) {
    if (k > 0) model.apply(disk.changes[k - 1]);
    int done = 0;
    while (done < kSaves && doneAfter[static_cast<size_t>(done)] <= k) ++done;
    for (const auto cut : {DiskModel::Cut::AllWritesKept, DiskModel::Cut::UnflushedLost,
                           DiskModel::Cut::UnflushedHalfKept}) {
      SCOPED_TRACE("cut after change " + std::to_string(k) + ", save " + std::to_string(done) +
                   " done, kind " + std::to_string(static_cast<int>(cut)));
      model.rebuild(replay, cut);
      Log log(false);
      const Values values = PrefsStore(replay, log, {gameLikeSchema()}).values();
      EXPECT_EQ(errors(log), std::vector<std::string>{});
      const bool doneOrInFlight =
          values == valuesOfSave(done) || (done < kSaves && values == valuesOfSave(done + 1));
      EXPECT_TRUE(doneOrInFlight) << "loaded " << values.size() << " keys, totalscore "
                                  << (values.count("totalscore") ? values.at("totalscore") : -1);
      ++cuts;
    }
  }
  EXPECT_GT(disk.changes.size(), static_cast<size_t>(kSaves * 5));
  RecordProperty("cuts_replayed", cuts);
}

INSTANTIATE_TEST_SUITE_P(HardLinksOrCopies, PowerCutTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "WithHardLinks" : "WithoutHardLinks";
                         });

}  // namespace
}  // namespace prefs_test
