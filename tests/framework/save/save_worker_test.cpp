// Saves written on the worker: one write at a time, the newest waiting write replacing an older
// one, changed flags settled by the write that holds them, and the quit save on disk before the
// process ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/testing/harness.h"
#include "framework/save/save_format.h"
#include "framework/save/save_game_manager.h"
#include "save_test_support.h"

namespace {

using savetest::FaultyFiles;
using savetest::Record;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

constexpr const char* kKey = "worker-device";
const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

// Holds the worker at its first write until opened.
class Gate {
 public:
  // Called on the worker. Arrival is recorded before sleeping so that WaitArrived can return, and
  // both waits use predicates, so it does not matter which side gets there first. Neither flag is
  // ever lowered, so a gate serves for one stop.
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    arrived_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitArrived() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return arrived_; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool arrived_ = false, open_ = false;
};

// A missing or unparsable file, or one without the record, gives the default 0 and no error, so
// tests compare against non-zero coins.
int CoinsIn(const std::filesystem::path& file) {
  auto save =
      ZelkFramework::save_format::Parse(savetest::Unscrambled(savetest::ReadBytes(file), kKey));
  savetest::Progress p;
  if (save)
    if (const std::string* text = save->records.Find("GameDataSave"))
      engine::json::FromText(*text, p);
  return p.coins;
}

bool SumHolds(const std::filesystem::path& file) {
  auto sum = savetest::ReadBytes(std::filesystem::path(file.string() + ".sum"));
  return std::string(sum.begin(), sum.end()) ==
         ZelkFramework::save_format::Checksum(savetest::ReadBytes(file));
}

TEST(SaveWorker, SavesInQuickSuccessionNeverInterleave) {
  engine::testing::TempDir folder;
  auto files = std::make_shared<FaultyFiles>();
  Gate gate;
  std::mutex threadsMutex;
  std::set<std::thread::id> threads;
  bool first = true;
  files->beforeStep = [&](const char*) {
    {
      // The set is locked because this test must stay sound even if steps came from several
      // threads, which is the very thing it checks for.
      std::lock_guard<std::mutex> lock(threadsMutex);
      threads.insert(std::this_thread::get_id());
    }
    // std::exchange hands back the old value, so only the very first step stops at the gate.
    if (std::exchange(first, false)) gate.Wait();
  };
  Record game;
  SaveGameManager m(SaveGameOptions{folder.path(), kKey, files});
  m.RegisterMandatoryData("GameDataSave", &game);
  m.Load(true, true, true);
  game.Change(1);
  m.Save(true, true, true);
  // Without this wait the next Save could replace the first one before it began, and 1 would never
  // reach the disk.
  gate.WaitArrived();  // the first write has begun and waits
  game.Change(2);
  m.Save(true, true, true);
  game.Change(3);
  // With 1 being written and 2 waiting, this save takes the place of 2 but keeps its request to
  // rotate. So 3 ends in the main file and 1 in the backup, while 2 is never written.
  m.Save(true, false, false);  // replaces the waiting one, and still rotates
  gate.Open();
  m.Flush();

  EXPECT_EQ(threads.size(), 1u) << "every step of every write on the one worker";
  EXPECT_EQ(CoinsIn(folder.path() / kMain), 3);
  EXPECT_EQ(CoinsIn(folder.path() / kBackup), 1);
  EXPECT_TRUE(SumHolds(folder.path() / kMain));
  EXPECT_TRUE(SumHolds(folder.path() / kBackup));
  EXPECT_EQ(files->writes, 2 * 2 + 1) << "two saves of two files, and the backup's checksum";
  EXPECT_FALSE(game.DataChanged());
}

TEST(SaveWorker, AChangeDuringTheWriteKeepsItsFlag) {
  engine::testing::TempDir folder;
  auto files = std::make_shared<FaultyFiles>();
  Gate gate;
  bool first = true;
  files->beforeStep = [&](const char*) {
    if (std::exchange(first, false)) gate.Wait();
  };
  Record game, ads;
  SaveGameManager m(SaveGameOptions{folder.path(), kKey, files});
  m.RegisterMandatoryData("GameDataSave", &game);
  m.RegisterMandatoryData("ads", &ads);
  m.Load(true, true, true);
  game.Change(1);
  ads.Change(5);
  m.Save(true, true, true);
  gate.WaitArrived();
  EXPECT_TRUE(game.DataChanged()) << "not cleared before the write succeeds";
  // Save took its copy of the records earlier, so the running write still stores 1. Its success
  // clears the flag of "ads" but not this one, which would otherwise lose the 2.
  game.Change(2);  // after the snapshot
  gate.Open();
  m.Flush();
  EXPECT_TRUE(game.DataChanged());
  EXPECT_FALSE(ads.DataChanged());
  EXPECT_EQ(CoinsIn(folder.path() / kMain), 1);
  // Writes without another Change, because the flag survived the first write.
  m.Save(true, true, true);
  m.Flush();
  EXPECT_FALSE(game.DataChanged());
  EXPECT_EQ(CoinsIn(folder.path() / kMain), 2);
}

TEST(SaveWorker, TheQuitSaveIsOnDiskWhenTheProcessEnds) {
  engine::testing::TempDir folder;
  // Forked before any manager exists: a child process gets only the calling thread, so a worker
  // started earlier would be missing in it.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    spdlog::set_level(spdlog::level::off);
    auto files = std::make_shared<FaultyFiles>();
    // A slow disk: without the wait the process would end before the write.
    files->beforeStep = [](const char*) { usleep(20'000); };
    Record game;
    SaveGameManager m(SaveGameOptions{folder.path(), kKey, files});
    m.RegisterMandatoryData("GameDataSave", &game);
    m.Load(true, true, true);
    game.Change(42);
    m.Save(true, false, false);
    // The only thing that holds the process until the delayed steps are done.
    m.Flush();
    // Returning instead would let the child carry on with the rest of the test run alongside its
    // parent.
    _exit(0);  // no destructors: nothing else gets a chance to finish the write
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(CoinsIn(folder.path() / kMain), 42);
  EXPECT_TRUE(SumHolds(folder.path() / kMain));
}

}  // namespace
