/*
 * Runs save writes one at a time, on a worker thread or inside Submit. Requests wait in a queue,
 * Run performs them, and results gather until TakeFinished collects them. One mutex guards the
 * queue, the results and what is known of each main file, and is not held during the file work.
 */
#include "framework/save/save_writer.h"

namespace ZelkFramework {

SaveWriter::SaveWriter(std::shared_ptr<SaveFileSystem> files, bool background)
    : files_(std::move(files)), background_(background) {}

SaveWriter::~SaveWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

uint64_t SaveWriter::Submit(SaveWriteRequest request) {
  std::unique_lock<std::mutex> lock(mutex_);
  uint64_t id = nextId_++;
  // A newer request replaces a queued one for the same main file, so at most one waits per file.
  // One already running has left the queue and is not affected.
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if (it->request.paths.main != request.paths.main) continue;
    // If the dropped request asked for a backup, the new one must still make it.
    request.rotate = request.rotate || it->request.rotate;
    finished_.push_back({it->id, true, {}});
    queue_.erase(it);
    break;
  }
  queue_.push_back({id, std::move(request)});
  if (!background_) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Run takes the same mutex, which cannot be locked twice by one thread.
    lock.unlock();
    Run(job);
    return id;
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  lock.unlock();
  wake_.notify_one();
  return id;
}

void SaveWriter::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !running_; });
}

std::vector<SaveWriteDone> SaveWriter::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(finished_, {});
}

void SaveWriter::SetMainState(const std::filesystem::path& main,
                              std::optional<std::string> checksum) {
  std::lock_guard<std::mutex> lock(mutex_);
  mainState_[main] = std::move(checksum);
}

void SaveWriter::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to write
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set before unlocking, so WaitIdle cannot take the emptied queue for idle; Run stores the
    // result before this is cleared.
    running_ = true;
    lock.unlock();
    Run(job);
    lock.lock();
    running_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

void SaveWriter::Run(Job& job) {
  SaveWriteRequest& request = job.request;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto known = mainState_.find(request.paths.main);
    // Known without a checksum and not known at all are different answers, so both are passed on.
    request.mainKnown = known != mainState_.end();
    if (request.mainKnown) request.mainChecksum = known->second;
  }
  SaveWriteOutcome outcome = WriteSaveFiles(*files_, request);
  std::lock_guard<std::mutex> lock(mutex_);
  // A write that put its file in place leaves a main file known to be sound; one that failed
  // before that leaves the old main file as it was.
  if (outcome.ok) mainState_[request.paths.main] = outcome.checksum;
  finished_.push_back({job.id, false, std::move(outcome)});
}

}  // namespace ZelkFramework
