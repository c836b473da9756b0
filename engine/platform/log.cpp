/*
 * Builds spdlog's default logger from the options and swaps it in whole. Sinks attached at run
 * time are also kept in a separate list, from which Configure copies them into each new logger;
 * AddSink and RemoveSink therefore change both the list and the current logger.
 */
#include "engine/platform/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// 2 MiB a file: with the live file and two rotated ones, the log takes about 6 MiB at most.
constexpr size_t kMaxFileBytes = 2 * 1024 * 1024;
constexpr size_t kKeptFiles = 2;
std::vector<spdlog::sink_ptr>& ExtraSinks() {
  static std::vector<spdlog::sink_ptr> sinks;
  return sinks;
}
}  // namespace

bool Log::Configure(const LogOptions& options) {
  std::vector<spdlog::sink_ptr> sinks;
  if (options.console) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  bool ok = true;
  std::string fileError;
  if (!options.file.empty()) {
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
          options.file.string(), kMaxFileBytes, kKeptFiles));
    } catch (const std::exception& e) {
      ok = false;
      fileError = e.what();
    }
  }
  // Sinks added through AddSink (log captures) stay attached across a reconfiguration.
  for (auto& s : ExtraSinks()) sinks.push_back(s);
  auto logger = std::make_shared<spdlog::logger>("doodlewit", sinks.begin(), sinks.end());
  logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
  logger->set_level(options.level);
  // Lines at info and above reach the file at once; trace and debug lines may sit in the buffer
  // until then.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(logger);
  // Reported after the swap, so that the warning goes to the new sinks.
  if (!ok) spdlog::warn("log file {} not opened: {}", options.file.string(), fileError);
  return ok;
}

bool Log::ParseLevel(std::string_view text, spdlog::level::level_enum& out) {
  struct Entry {
    std::string_view name;
    spdlog::level::level_enum level;
  };
  static constexpr Entry kLevels[] = {
      {"trace", spdlog::level::trace},       {"debug", spdlog::level::debug},
      {"info", spdlog::level::info},         {"warn", spdlog::level::warn},
      {"warning", spdlog::level::warn},      {"error", spdlog::level::err},
      {"critical", spdlog::level::critical}, {"off", spdlog::level::off}};
  // The match is exact: "INFO" gives false and leaves `out` as it was.
  for (const auto& e : kLevels)
    if (e.name == text) {
      out = e.level;
      return true;
    }
  return false;
}

void Log::AddSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
  auto& extra = ExtraSinks();
  if (std::find(extra.begin(), extra.end(), sink) != extra.end()) return;
  extra.push_back(sink);
  spdlog::default_logger()->sinks().push_back(sink);
}

// A sink left in the extra list would come back with the next Configure.
void Log::RemoveSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
  auto& extra = ExtraSinks();
  extra.erase(std::remove(extra.begin(), extra.end(), sink), extra.end());
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

}  // namespace engine
