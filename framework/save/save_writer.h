// Writes save files on a worker thread, one write at a time, so that a save costs the game's
// frame only the serialising of its records. A write asked for while another waits replaces
// the waiting one (its text is newer; a rotation either asked for still happens once). What
// each file's main copy is known to be (written or loaded, and its checksum) lives here, so a
// rotation never has to read the old file again.
//
//   SaveWriter writer(files, /*background=*/true);
//   uint64_t id = writer.Submit(request);       // request.mainKnown/mainChecksum filled in here
//   writer.WaitIdle();                          // the quit save waits for its write
//   for (auto& done : writer.TakeFinished()) ...
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/save/save_file_set.h"

namespace ZelkFramework {

struct SaveWriteDone {
  uint64_t id = 0;
  bool superseded = false;  // replaced by a newer write before it started
  SaveWriteOutcome outcome;
};

class SaveWriter {
 public:
  // Without `background` every write runs inside Submit.
  SaveWriter(std::shared_ptr<SaveFileSystem> files, bool background);
  // Finishes the writes already asked for.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Queues the write; its id comes back in TakeFinished.
  uint64_t Submit(SaveWriteRequest request);
  void WaitIdle();
  std::vector<SaveWriteDone> TakeFinished();

  // What a load found the main file to be (call while idle): its checksum when it may be
  // rotated into the backup, none when it must not.
  void SetMainState(const std::filesystem::path& main, std::optional<std::string> checksum);

 private:
  struct Job {
    uint64_t id;
    SaveWriteRequest request;
  };
  void Loop();
  void Run(Job& job);

  std::shared_ptr<SaveFileSystem> files_;
  bool background_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::vector<SaveWriteDone> finished_;
  std::map<std::filesystem::path, std::optional<std::string>> mainState_;
  uint64_t nextId_ = 1;
  bool running_ = false;  // a job is being written
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ZelkFramework
