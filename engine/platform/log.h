// The engine's log: spdlog's default logger, writing to stderr and to a log file in the data
// folder. Tests add a recording sink (engine::testing::LogCapture).
#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct LogOptions {
  spdlog::level::level_enum level = spdlog::level::info;
  std::filesystem::path file;  // empty: no log file
  bool console = true;
};

class Log {
 public:
  // Replaces the default logger. A log file that cannot be opened is reported on the console
  // and left out; false then.
  static bool Configure(const LogOptions& options);
  // "trace", "debug", "info", "warn" (or "warning"), "error", "critical", "off".
  static bool ParseLevel(std::string_view text, spdlog::level::level_enum& out);
  static void AddSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
  static void RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink);
  // The log file's name in the data folder.
  static constexpr const char* kFileName = "doodlewit.log";
};

}  // namespace engine
