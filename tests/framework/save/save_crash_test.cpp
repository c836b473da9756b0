// A process killed at any moment of a save leaves a file the next start reads completely: the
// newest complete save, or the one before it when the kill hit the newest one's write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include <spdlog/spdlog.h>

#include "engine/testing/harness.h"
#include "framework/save/save_format.h"
#include "framework/save/save_game_manager.h"
#include "save_test_support.h"

namespace {

using savetest::FaultyFiles;
using savetest::Record;
using ZelkFramework::SaveFileSource;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

constexpr const char* kKey = "crash-device";

struct Snapshot {
  int n = 0;
  std::string payload;
};
ENGINE_RECORD(Snapshot, n, payload)

// A few KB that depend on n, so a torn or mixed record cannot pass for a whole one.
std::string PayloadFor(int n) {
  std::string out;
  while (out.size() < 4000) out += std::to_string(n) + "-";
  return out;
}

class SnapshotRecord : public ZelkFramework::ISaveData {
 public:
  Snapshot state;
  std::string lastText;
  engine::json::Json GetData() override { return engine::json::Write(state); }
  void SetData(const std::string& data) override {
    lastText = data;
    state = Snapshot{};
    if (!data.empty()) engine::json::FromText(data, state);
  }
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override {}
  void Advance() {
    ++state.n;
    state.payload = PayloadFor(state.n);
    dataChanged_ = true;
  }
};

// The n of a save file's bytes as written (scrambled); -1 when they are not a save.
int SnapshotNumber(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> plain(bytes.begin(), bytes.end());
  ZelkFramework::save_format::Scramble(plain, kKey);
  auto save = ZelkFramework::save_format::Parse(std::string(plain.begin(), plain.end()));
  if (!save) return -1;
  const std::string* text = save->records.Find("GameDataSave");
  Snapshot s;
  if (!text || !engine::json::FromText(*text, s)) return -1;
  return s.n;
}

// What the saving process tells the test through shared memory: the n of the newest save whose
// file is complete on disk (written and flushed, renamed or not) and of the one before it,
// packed in one word so a kill never tears them apart.
struct Progress {
  std::atomic<uint64_t> newestAndBefore{0};
  static uint64_t Pack(int newest, int before) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(before)) << 32) |
           static_cast<uint32_t>(newest);
  }
  int newest() const { return static_cast<int>(newestAndBefore.load() & 0xffffffffu); }
  int before() const { return static_cast<int>(newestAndBefore.load() >> 32); }
};

// The real file system, telling `progress` when a save file's bytes are flushed.
class ReportingFiles : public ZelkFramework::SaveFileSystem {
 public:
  explicit ReportingFiles(Progress* progress) : progress_(progress) {}

 protected:
  void WriteBytes(int fd, std::span<const uint8_t> bytes) override {
    writing_ = SnapshotNumber(bytes);
    SaveFileSystem::WriteBytes(fd, bytes);
  }
  void Sync(int fd) override {
    SaveFileSystem::Sync(fd);
    if (writing_ >= 0 && writing_ != progress_->newest())
      progress_->newestAndBefore.store(Progress::Pack(writing_, progress_->newest()));
    writing_ = -1;
  }

 private:
  Progress* progress_;
  int writing_ = -1;  // the worker's own
};

// Tells the parent through `ready` once it has loaded, then saves until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ready, Progress* progress) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  spdlog::set_level(spdlog::level::off);
  SnapshotRecord record;
  SaveGameManager manager(
      SaveGameOptions{folder, kKey, std::make_shared<ReportingFiles>(progress)});
  manager.RegisterMandatoryData("GameDataSave", &record);
  manager.Load(true, true, true);
  progress->newestAndBefore.store(Progress::Pack(record.state.n, record.state.n));
  char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(1);
  auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < stop) {
    record.Advance();
    manager.Save(true, true, true);
    // The game saves every few seconds; a short pause lets most writes finish.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  _exit(0);
}

TEST(SaveCrash, RandomKillsLoadTheNewestCompleteSaveOrTheOneBefore) {
  engine::testing::TempDir folder;
  auto* progress = static_cast<Progress*>(
      mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(progress, MAP_FAILED);
  new (progress) Progress();
  // Kill moments are spread over a few saves' time, whatever this machine's disk costs.
  int64_t saveUs = 0;
  {
    SnapshotRecord first;
    SaveGameManager manager(SaveGameOptions{folder.path(), kKey, nullptr});
    manager.RegisterMandatoryData("GameDataSave", &first);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
      first.Advance();
      manager.Save(true, true, true);
      manager.Flush();
    }
    saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now() - start)
                 .count() /
             10;
  }

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int64_t> delayUs(0, std::max<int64_t>(3 * saveUs, 200));
  const int kKills = 300;
  int newest = 0, before = 0, fromBackup = 0;
  int lastN = 10;
  for (int i = 0; i < kKills; ++i) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(folder.path(), pipeFds[1], progress);
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the saving process did not start";
    close(pipeFds[0]);
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    SnapshotRecord loaded;
    SaveGameManager manager(SaveGameOptions{folder.path(), kKey, nullptr});
    manager.RegisterMandatoryData("GameDataSave", &loaded);
    manager.Load(true, true, true);
    ASSERT_NE(manager.LastMandatorySource(), SaveFileSource::None) << "kill " << i;
    ASSERT_FALSE(loaded.lastText.empty()) << "kill " << i;
    ASSERT_EQ(loaded.state.payload, PayloadFor(loaded.state.n)) << "kill " << i;
    const int n = loaded.state.n;
    if (n == progress->newest()) {
      ++newest;
    } else {
      ASSERT_EQ(n, progress->before())
          << "kill " << i << ": loaded " << n << ", newest complete " << progress->newest();
      ++before;
    }
    ASSERT_GE(n, lastN) << "kill " << i << ": older than what the previous start saw";
    lastN = n;
    if (manager.LastMandatorySource() == SaveFileSource::Backup) ++fromBackup;
  }
  std::printf(
      "[ crash    ] %d kills at random moments (one save takes ~%lld us): %d loaded the newest "
      "complete save, %d the one before; %d from the backup; %d saves in all\n",
      kKills, static_cast<long long>(saveUs), newest, before, fromBackup, lastN);
  munmap(progress, sizeof(Progress));
}

// One start of the game in `folder`: loads, sets the coins, saves (rotating or as the quit save
// does) through `files` and waits for the write.
void SaveCoins(const std::filesystem::path& folder, int coins, std::shared_ptr<FaultyFiles> files,
               bool rotate) {
  Record game;
  SaveGameManager m(SaveGameOptions{folder, kKey, std::move(files)});
  m.RegisterMandatoryData("GameDataSave", &game);
  m.Load(true, true, true);
  game.Change(coins);
  m.Save(true, true, rotate);
  m.Flush();
}

// The coins the next start loads, and from which file.
int LoadCoins(const std::filesystem::path& folder, SaveFileSource* source = nullptr) {
  Record game;
  SaveGameManager m(SaveGameOptions{folder, kKey, nullptr});
  m.RegisterMandatoryData("GameDataSave", &game);
  m.Load(true, true, true);
  if (source) *source = m.LastMandatorySource();
  return game.state.coins;
}

// A kill at every single step of a save, rotating or not: the next start loads the new save or
// the one before, and the next save after that leaves a sound backup.
TEST(SaveCrash, AKillAtEveryStepOfASaveLosesAtMostThatSave) {
  for (bool rotate : {true, false}) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << (rotate ? "rotating" : "quit") << " save, step " << step);
      engine::testing::TempDir folder;
      engine::testing::LogCapture quiet;
      auto save = [&](int coins, std::shared_ptr<FaultyFiles> files) {
        SaveCoins(folder.path(), coins, std::move(files), rotate || coins != 3);
      };
      auto load = [&](SaveFileSource* source = nullptr) {
        return LoadCoins(folder.path(), source);
      };
      save(1, nullptr);
      save(2, nullptr);
      auto dying = std::make_shared<FaultyFiles>();
      dying->dieAtStep = step;
      save(3, dying);
      const bool finished = dying->steps <= step;

      SaveFileSource source;
      int loaded = load(&source);
      if (finished) {
        EXPECT_EQ(loaded, 3);
      } else {
        EXPECT_TRUE(loaded == 3 || loaded == 2) << loaded;
      }
      EXPECT_EQ(source, SaveFileSource::Main);
      save(4, nullptr);
      EXPECT_EQ(load(), 4);
      std::filesystem::remove(folder.path() / SaveGameManager::MANDATORY_SAVE_NAME);
      int backup = load(&source);
      EXPECT_EQ(source, SaveFileSource::Backup);
      EXPECT_TRUE(backup == loaded) << "backup " << backup << " after loading " << loaded;
      if (finished) break;
    }
  }
}

// A main file whose own checksum was not renamed holds through the pending one; a kill during
// the next save, at any step, must not leave it without a checksum that holds.
TEST(SaveCrash, AKillAfterAnInterruptedChecksumRenameStillLoadsTheNewest) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    engine::testing::TempDir folder;
    engine::testing::LogCapture quiet;
    auto save = [&](int coins, std::shared_ptr<FaultyFiles> files) {
      SaveCoins(folder.path(), coins, std::move(files), true);
    };
    save(1, nullptr);
    save(2, nullptr);
    auto cut = std::make_shared<FaultyFiles>();
    cut->failAt = FaultyFiles::Step::RenameMainChecksum;
    save(3, cut);
    auto dying = std::make_shared<FaultyFiles>();
    dying->dieAtStep = step;
    save(4, dying);
    const bool finished = dying->steps <= step;

    SaveFileSource source;
    const int coins = LoadCoins(folder.path(), &source);
    EXPECT_EQ(source, SaveFileSource::Main);
    if (finished) {
      EXPECT_EQ(coins, 4);
      break;
    }
    EXPECT_TRUE(coins == 3 || coins == 4) << coins;
  }
}

}  // namespace
