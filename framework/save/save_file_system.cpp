/*
 * Does the save storage's file work through POSIX calls and the standard library, turning failed
 * calls into std::system_error. WriteDurable runs a fixed sequence of open, WriteBytes, Sync and
 * close, and an exception at any step ends it. It flushes the file's contents only; a later Rename
 * needs SyncFolder to make the new folder entry durable too.
 */
#include "framework/save/save_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace ZelkFramework {

namespace {

// Must directly follow the failed call, before another call can overwrite errno.
[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

// Closes the descriptor on every path out of WriteDurable.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

SaveFileSystem::Kind SaveFileSystem::KindOf(const std::filesystem::path& file) {
  std::error_code ec;
  // symlink_status describes the link itself, so a dangling link ends up as Other instead of
  // Missing.
  auto status = std::filesystem::symlink_status(file, ec);
  if (ec || status.type() == std::filesystem::file_type::not_found) return Kind::Missing;
  if (status.type() == std::filesystem::file_type::regular) return Kind::File;
  // A link is followed once; one that leads to a file counts as that file.
  if (status.type() == std::filesystem::file_type::symlink &&
      std::filesystem::is_regular_file(file, ec))
    return Kind::File;
  return Kind::Other;
}

uint64_t SaveFileSystem::SizeOf(const std::filesystem::path& file) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) throw std::system_error(ec, "cannot read the size of " + file.string());
  return size;
}

std::vector<uint8_t> SaveFileSystem::ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) ThrowErrno("cannot open", file);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) ThrowErrno("cannot read", file);
  return bytes;
}

void SaveFileSystem::WriteDurable(const std::filesystem::path& file,
                                  std::span<const uint8_t> bytes) {
  // O_TRUNC discards the old contents at once, and a newly created file is accessible to its owner
  // only.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) ThrowErrno("cannot create", file);
  FdCloser closer{fd};
  WriteBytes(fd, bytes);
  Sync(fd);
  // Disarms the closer first, so the descriptor is closed once and a failing close is reported.
  closer.fd = -1;
  if (::close(fd) != 0) ThrowErrno("cannot close", file);
}

void SaveFileSystem::WriteBytes(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered: if 6 of 10 are taken, the next pass offers the 4
    // from offset 6.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // Interrupted before anything was written, so done is unchanged and the same range is
      // retried.
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "write failed");
    }
    done += static_cast<size_t>(n);
  }
}

void SaveFileSystem::Sync(int fd) {
  if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category(), "fsync failed");
}

void SaveFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Both paths must lie on the same filesystem, or rename fails.
  if (::rename(from.c_str(), to.c_str()) != 0)
    ThrowErrno("cannot rename " + from.string() + " to", to);
}

void SaveFileSystem::Link(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Both names then share one file, so renaming another file over one leaves the other's contents
  // intact.
  if (::link(from.c_str(), to.c_str()) != 0) ThrowErrno("cannot link " + from.string() + " as", to);
}

bool SaveFileSystem::Remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  ThrowErrno("cannot remove", file);
}

void SaveFileSystem::SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno("cannot open folder", folder);
  FdCloser closer{fd};
  if (::fsync(fd) != 0) ThrowErrno("cannot flush folder", folder);
}

}  // namespace ZelkFramework
