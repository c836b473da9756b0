/*
 * Keeps the newest log lines in memory by hanging a sink on the engine's log; one shared instance
 * serves writer and readers.
 */
#include "engine/platform/log_history.h"

#include "engine/platform/log.h"

namespace engine {

namespace {
std::mutex gInstallMutex;
std::shared_ptr<LogHistory> gHistory;
}  // namespace

// `capacity` counts on the first call alone; later calls ignore it.
std::shared_ptr<LogHistory> LogHistory::Install(size_t capacity) {
  std::lock_guard<std::mutex> lock(gInstallMutex);
  if (!gHistory) {
    gHistory = std::make_shared<LogHistory>(capacity);
    Log::AddSink(gHistory);
  }
  return gHistory;
}

std::shared_ptr<LogHistory> LogHistory::Current() {
  std::lock_guard<std::mutex> lock(gInstallMutex);
  return gHistory;
}

std::vector<std::string> LogHistory::Lines() {
  std::lock_guard<std::mutex> lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

uint64_t LogHistory::version() {
  std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}

// The base sink calls this with `mutex_` held, the lock Lines and version take, so locking here
// would deadlock.
void LogHistory::sink_it_(const spdlog::details::log_msg& msg) {
  auto level = spdlog::level::to_string_view(msg.level);
  lines_.push_back("[" + std::string(level.data(), level.size()) + "] " +
                   std::string(msg.payload.data(), msg.payload.size()));
  while (lines_.size() > capacity_) lines_.pop_front();
  ++version_;
}

}  // namespace engine
