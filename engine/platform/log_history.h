// The last lines of the log, kept for an on-screen console. Installed once (the tester's run
// does it at start-up); the console reads the lines when it is shown.
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class LogHistory : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit LogHistory(size_t capacity) : capacity_(capacity) {}

  // Adds a history of `capacity` lines to the log (once; later calls return the same one).
  static std::shared_ptr<LogHistory> Install(size_t capacity = 300);
  // The installed history, or null.
  static std::shared_ptr<LogHistory> Current();

  // "[warning] text" lines, oldest first.
  std::vector<std::string> Lines();
  // Grows with every line, so a reader knows when to show them again.
  uint64_t version();

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  size_t capacity_;
  std::deque<std::string> lines_;
  uint64_t version_ = 0;
};

}  // namespace engine
