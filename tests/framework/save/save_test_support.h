// A small saved record, a file system whose steps can fail or "die", and file helpers for the
// save storage tests.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/save/save_file_system.h"
#include "framework/save/save_game_manager.h"

namespace savetest {

struct Progress {
  int coins = 0;
  std::string name = "new";
};
ENGINE_RECORD(Progress, coins, name)

class Record : public ZelkFramework::ISaveData {
 public:
  Progress state;
  std::vector<std::string> received;  // every text SetData was given
  int notified = 0;
  bool throwOnGet = false;
  bool throwOnSet = false;     // for a non-empty text
  bool throwOnNotify = false;  // once

  engine::json::Json GetData() override {
    if (throwOnGet) throw std::runtime_error("cannot serialise");
    return engine::json::Write(state);
  }
  void SetData(const std::string& data) override {
    received.push_back(data);
    if (throwOnSet && !data.empty()) throw std::runtime_error("bad record");
    state = Progress{};
    if (!data.empty()) engine::json::FromText(data, state);
  }
  void OnAllDataLoaded() override {
    ++notified;
    if (throwOnNotify) {
      throwOnNotify = false;
      throw std::runtime_error("cannot finish loading");
    }
  }
  void RegisterSaveData() override {}

  void Change(int coins) {
    state.coins = coins;
    dataChanged_ = true;
  }
};

// Real files; any mutating step can be made to fail once per save (`failAt`), or the process
// can be made to "die" at its n-th mutating step (`dieAtStep`): that step and every later one
// does nothing and throws, as if the process had been killed there.
class FaultyFiles : public ZelkFramework::SaveFileSystem {
 public:
  enum class Step { None, Write, Fsync, RenameToMain, RenameToBackup, Link, RenameMainChecksum };
  Step failAt = Step::None;
  int dieAtStep = -1;
  std::atomic<int> steps{0};
  std::atomic<int> writes{0};
  std::atomic<int> renames{0};
  // Called before every mutating step (on the writing thread).
  std::function<void(const char* step)> beforeStep;

  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Enter("rename");
    ++renames;
    bool toBackup = to.filename().string().front() == '_';
    bool toData = to.extension() != ".sum";
    if (failAt == Step::RenameMainChecksum && !toData && !toBackup)
      throw std::system_error(EIO, std::generic_category(), "rename failed");
    if (toData && ((failAt == Step::RenameToBackup && toBackup) ||
                   (failAt == Step::RenameToMain && !toBackup)))
      throw std::system_error(EIO, std::generic_category(), "rename failed");
    SaveFileSystem::Rename(from, to);
  }
  void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    Enter("link");
    if (failAt == Step::Link) throw std::system_error(EPERM, std::generic_category(), "no links");
    SaveFileSystem::Link(from, to);
  }
  bool Remove(const std::filesystem::path& file) override {
    Enter("remove");
    return SaveFileSystem::Remove(file);
  }
  void SyncFolder(const std::filesystem::path& folder) override {
    Enter("sync folder");
    SaveFileSystem::SyncFolder(folder);
  }

 protected:
  void WriteBytes(int fd, std::span<const uint8_t> bytes) override {
    Enter("write");
    ++writes;
    if (failAt == Step::Write) {
      // Half the bytes reach the file before the disk gives out.
      SaveFileSystem::WriteBytes(fd, bytes.first(bytes.size() / 2));
      throw std::system_error(ENOSPC, std::generic_category(), "write failed");
    }
    SaveFileSystem::WriteBytes(fd, bytes);
  }
  void Sync(int fd) override {
    Enter("fsync");
    if (failAt == Step::Fsync)
      throw std::system_error(EIO, std::generic_category(), "fsync failed");
    SaveFileSystem::Sync(fd);
  }

 private:
  void Enter(const char* step) {
    if (beforeStep) beforeStep(step);
    int n = steps++;
    if (dieAtStep >= 0 && n >= dieAtStep)
      throw std::system_error(EINTR, std::generic_category(), "killed");
  }
};

// Empty when `file` is not a file.
inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) return {};
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A plain save text scrambled with `key`, as the game writes it.
inline std::vector<uint8_t> Scrambled(const std::string& text, const std::string& key) {
  std::vector<uint8_t> bytes(text.begin(), text.end());
  ZelkFramework::SaveGameManager::Scramble(bytes, key);
  return bytes;
}

inline std::string Unscrambled(std::vector<uint8_t> bytes, const std::string& key) {
  ZelkFramework::SaveGameManager::Scramble(bytes, key);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace savetest
