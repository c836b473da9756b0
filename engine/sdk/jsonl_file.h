// A stand-in's output file: one JSON object per line, appended as calls are made, in the data
// folder. At the size limit the file is renamed to "<name>.1" (replacing an older one) and a
// new one begins, so a long play never fills the disk. Safe from any thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/json.h"

namespace engine::sdk {

class JsonLinesFile {
 public:
  static constexpr uint64_t kDefaultLimit = 5ull * 1024 * 1024;

  explicit JsonLinesFile(std::string fileName, uint64_t limitBytes = kDefaultLimit);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  // Appends one line to the file of the data folder in force now. False (logged once) when it
  // cannot be written.
  bool Append(const json::Json& line);
  // Closes the file; the next line opens the data folder's file again.
  void Close();
  std::filesystem::path path() const;

 private:
  bool OpenLocked();

  const std::string fileName_;
  const uint64_t limit_;
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::filesystem::path openPath_;
  uint64_t size_ = 0;
  bool warned_ = false;
};

// The wall clock's UTC now as "2025-01-15T10:00:03.250Z".
std::string IsoUtcNow();

}  // namespace engine::sdk
