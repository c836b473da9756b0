// The file operations of the save storage, behind one class so tests can fail any step of a
// write (the bytes, the flush to disk, a link or a rename) on real files. Every operation
// throws std::system_error (or std::runtime_error) on failure; the save storage catches and
// logs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace ZelkFramework {

class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  enum class Kind { Missing, File, Other };  // Other: a folder, a socket, a dangling link...
  virtual Kind KindOf(const std::filesystem::path& file);
  bool Exists(const std::filesystem::path& file) { return KindOf(file) == Kind::File; }
  virtual uint64_t SizeOf(const std::filesystem::path& file);
  virtual std::vector<uint8_t> ReadAll(const std::filesystem::path& file);
  // Creates or truncates `file`, writes every byte and flushes the file to disk.
  void WriteDurable(const std::filesystem::path& file, std::span<const uint8_t> bytes);
  // Atomically replaces `to` (when present) by `from`.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // A second name `to` (which must not exist) for the file `from`.
  virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to);
  // Removes the file when present; false when there was none.
  virtual bool Remove(const std::filesystem::path& file);
  // Flushes a folder's entries to disk, so a rename survives a power cut.
  virtual void SyncFolder(const std::filesystem::path& folder);

 protected:
  // The steps of WriteDurable on an open descriptor.
  virtual void WriteBytes(int fd, std::span<const uint8_t> bytes);
  virtual void Sync(int fd);
};

}  // namespace ZelkFramework
