// One game process per data folder: the first holds a lock on a file in the folder for its
// run (released by the system however the process ends); a second one is refused, with a
// message naming the folder and the process that holds it.
//
//   std::string why;
//   auto lock = engine::DataFolderLock::Acquire(folder, &why);
//   if (!lock) { /* tell the player `why` and stop */ }
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "doodlewit.lock";

  // Null, with the reason in `error`, when another process holds the folder or the lock file
  // cannot be made.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder,
                                                 std::string* error = nullptr);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
