/*
 * Appends JSON lines to a file of limited size. Append does its file work under one mutex:
 * OpenLocked opens or reopens the file, a line that would not fit moves the full file aside, and
 * each line is flushed as it is written. size_ follows the file's length, so it is read from disk
 * only on opening.
 */
#include "engine/sdk/jsonl_file.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/platform/platform.h"

namespace engine::sdk {

namespace fs = std::filesystem;

JsonLinesFile::JsonLinesFile(std::string fileName, uint64_t limitBytes)
    : fileName_(std::move(fileName)), limit_(limitBytes) {}

JsonLinesFile::~JsonLinesFile() { Close(); }

fs::path JsonLinesFile::path() const { return Platform::DataFolder() / fileName_; }

void JsonLinesFile::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
  openPath_.clear();
}

// The caller holds mutex_. Comparing paths makes lines follow a data folder that changes between
// calls; the size read here counts what earlier runs left.
bool JsonLinesFile::OpenLocked() {
  fs::path want = path();
  if (file_ && openPath_ == want) return true;
  if (file_) std::fclose(file_);
  file_ = std::fopen(want.c_str(), "ab");
  openPath_ = file_ ? want : fs::path();
  std::error_code ec;
  size_ = file_ ? fs::file_size(want, ec) : 0;
  if (ec) size_ = 0;
  return file_ != nullptr;
}

bool JsonLinesFile::Append(const json::Json& line) {
  std::string text = json::Dump(line);
  text += '\n';
  std::lock_guard lock(mutex_);
  // With a limit of 100 and 90 bytes used, 10 more still fit and 11 start a new file. An empty
  // file takes any line, even one above the limit.
  if (OpenLocked() && size_ > 0 && size_ + text.size() > limit_) {
    std::fclose(file_);
    file_ = nullptr;
    fs::path old = openPath_;
    old += ".1";
    std::error_code ec;
    fs::rename(openPath_, old, ec);
    if (ec) spdlog::warn("{} could not be moved aside: {}", openPath_.string(), ec.message());
    openPath_.clear();
    OpenLocked();
  }
  bool ok = file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size() &&
            std::fflush(file_) == 0;
  if (ok) {
    size_ += text.size();
  } else if (!warned_) {
    warned_ = true;
    spdlog::error("{} cannot be written; its lines are lost", path().string());
  }
  return ok;
}

std::string IsoUtcNow() {
  DateTime now = Clock::UtcNow();
  // 10000 ticks make a millisecond: a remainder of 2500000 gives 250. The division rounds down.
  int ms = static_cast<int>((now.ticks() % DateTime::kTicksPerSecond) / 10000);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", now.Year(), now.Month(),
                     now.Day(), now.Hour(), now.Minute(), now.Second(), ms);
}

}  // namespace engine::sdk
