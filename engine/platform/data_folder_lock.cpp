#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<DataFolderLock> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    return fail("the data folder " + folder.string() + " cannot be locked (" +
                std::strerror(errno) + ")");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    char pid[32] = {};
    ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    if (why != EWOULDBLOCK)
      return fail("the data folder " + folder.string() + " cannot be locked (" +
                  std::strerror(why) + ")");
    std::string holder = n > 0 ? std::string(pid, static_cast<size_t>(n)) : "";
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return fail("the data folder " + folder.string() + " is in use by another Doodlewit" +
                (holder.empty() ? "" : " (process " + holder + ")") +
                "; close it first, or start this one with another --data-dir");
  }
  // Who holds it, for the message a second process gives.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Only the message of a second process would lack the number.
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  // The file stays: removing it could let two processes lock two different files.
  ::close(fd_);
}

}  // namespace engine
