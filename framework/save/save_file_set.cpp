#include "framework/save/save_file_set.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace ZelkFramework {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMaxSumBytes = 1024;

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

std::string AsText(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The checksum text a checksum file holds; none when there is no such file or it cannot be
// read (a file too big to be one reads as a text that matches nothing).
std::optional<std::string> ReadSum(SaveFileSystem& files, const fs::path& sumFile) {
  try {
    if (files.KindOf(sumFile) != SaveFileSystem::Kind::File) return std::nullopt;
    if (files.SizeOf(sumFile) > kMaxSumBytes) return std::string("(too large)");
    return AsText(files.ReadAll(sumFile));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Whether a main file read this way may become the backup.
bool Trusted(const SaveFileRead& read) {
  if (!read.parsed() || read.sum == SaveFileRead::Sum::Mismatch) return false;
  if (!read.save.damaged.empty() || read.save.unnamed > 0) return false;
  return std::all_of(read.save.records.begin(), read.save.records.end(),
                     [](const auto& kv) { return save_format::IsRecordText(kv.second); });
}

[[noreturn]] void Fail(const std::string& what, int code) {
  throw std::system_error(code, std::generic_category(), what);
}

void RemoveQuietly(SaveFileSystem& files, const fs::path& file) {
  try {
    if (files.KindOf(file) == SaveFileSystem::Kind::File) files.Remove(file);
  } catch (const std::exception&) {
    // A stale temporary file is replaced by a later save.
  }
}

// The trusted main file becomes the backup, with the checksum it is known to have. The old
// backup's checksum goes first, so no moment pairs a backup with a checksum not its own.
void Rotate(SaveFileSystem& files, const SaveFilePaths& paths, const std::string& mainChecksum,
            SaveWriteOutcome& out) {
  fs::path backupSum = SaveFilePaths::SumOf(paths.backup);
  if (files.KindOf(paths.backup) == SaveFileSystem::Kind::Other)
    Fail(paths.backup.string() + " is not a file", EISDIR);
  switch (files.KindOf(backupSum)) {
    case SaveFileSystem::Kind::File:
      files.Remove(backupSum);
      break;
    case SaveFileSystem::Kind::Other:
      Fail(backupSum.string() + " is not a file", EISDIR);
    case SaveFileSystem::Kind::Missing:
      break;
  }
  fs::path link = FreshPath(files, WithSuffix(paths.backup, ".new"));
  RemoveQuietly(files, link);
  files.Link(paths.main, link);
  try {
    files.Rename(link, paths.backup);
  } catch (...) {
    RemoveQuietly(files, link);
    throw;
  }
  out.rotated = true;
  fs::path sumTemp = FreshPath(files, WithSuffix(backupSum, ".tmp"));
  try {
    std::string_view sum = mainChecksum;
    files.WriteDurable(sumTemp,
                       std::span(reinterpret_cast<const uint8_t*>(sum.data()), sum.size()));
    files.Rename(sumTemp, backupSum);
  } catch (const std::exception& e) {
    RemoveQuietly(files, sumTemp);
    out.warnings.push_back(std::string("the backup has no checksum: ") + e.what());
  }
}

}  // namespace

SaveFilePaths SaveFilePaths::In(const fs::path& folder, const std::string& fileName) {
  return {folder / fileName, folder / ("_" + fileName)};
}

fs::path SaveFilePaths::SumOf(const fs::path& file) { return WithSuffix(file, ".sum"); }
fs::path SaveFilePaths::Temp() const { return WithSuffix(main, ".tmp"); }
fs::path SaveFilePaths::PendingSum() const { return WithSuffix(main, ".sum.tmp"); }

fs::path FreshPath(SaveFileSystem& files, const fs::path& base) {
  if (files.KindOf(base) != SaveFileSystem::Kind::Other) return base;
  for (int i = 1; i < 100; ++i) {
    fs::path candidate = WithSuffix(base, ("." + std::to_string(i)).c_str());
    if (files.KindOf(candidate) != SaveFileSystem::Kind::Other) return candidate;
  }
  Fail("no free temporary name beside " + base.string(), EEXIST);
}

SaveFileRead ReadSaveFile(SaveFileSystem& files, const fs::path& file, std::string_view key,
                          const std::optional<fs::path>& pendingSum) {
  SaveFileRead read;
  std::vector<uint8_t> bytes;
  try {
    switch (files.KindOf(file)) {
      case SaveFileSystem::Kind::Missing:
        return read;
      case SaveFileSystem::Kind::Other:
        read.state = SaveFileRead::State::Blocked;
        read.reason = "it is not a file";
        return read;
      case SaveFileSystem::Kind::File:
        break;
    }
    uint64_t size = files.SizeOf(file);
    if (size > save_format::kMaxFileBytes) {
      read.state = SaveFileRead::State::TooLarge;
      read.reason = std::to_string(size) + " bytes, over the cap of " +
                    std::to_string(save_format::kMaxFileBytes);
      return read;
    }
    bytes = files.ReadAll(file);
  } catch (const std::exception& e) {
    read.state = SaveFileRead::State::Unreadable;
    read.reason = e.what();
    return read;
  }
  if (bytes.empty()) {
    read.state = SaveFileRead::State::Empty;
    read.reason = "it is empty";
    return read;
  }
  read.checksum = save_format::Checksum(bytes);
  if (auto stored = ReadSum(files, SaveFilePaths::SumOf(file))) {
    auto pending = pendingSum ? ReadSum(files, *pendingSum) : std::nullopt;
    read.sum = *stored == read.checksum || (pending && *pending == read.checksum)
                   ? SaveFileRead::Sum::Holds
                   : SaveFileRead::Sum::Mismatch;
  }
  save_format::Scramble(bytes, key);
  auto save = save_format::Parse(AsText(bytes), &read.reason);
  if (!save) {
    read.state = SaveFileRead::State::Damaged;
    return read;
  }
  read.state = SaveFileRead::State::Parsed;
  read.save = std::move(*save);
  return read;
}

SaveWriteOutcome WriteSaveFiles(SaveFileSystem& files, const SaveWriteRequest& request) {
  SaveWriteOutcome out;
  const SaveFilePaths& paths = request.paths;
  std::vector<fs::path> leftovers;
  try {
    fs::path folder = paths.main.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail("cannot create the folder " + folder.string(), ec.value());
    if (files.KindOf(paths.main) == SaveFileSystem::Kind::Other)
      Fail(paths.main.string() + " is not a file: something else is in its place", EISDIR);
    const std::string text = request.records ? save_format::Build(*request.records) : request.text;
    if (text.size() > save_format::kMaxFileBytes)
      Fail("the save would be " + std::to_string(text.size()) + " bytes, over the cap", EFBIG);

    std::vector<uint8_t> bytes(text.begin(), text.end());
    save_format::Scramble(bytes, request.key);
    std::string sum = save_format::Checksum(bytes);

    // What the main file is known to be: from the load or the last write, else read now.
    const bool mainIsFile = files.KindOf(paths.main) == SaveFileSystem::Kind::File;
    std::optional<std::string> mainChecksum = request.mainChecksum;
    if (!request.mainKnown && mainIsFile) {
      SaveFileRead current = ReadSaveFile(files, paths.main, request.key, paths.PendingSum());
      if (Trusted(current)) mainChecksum = current.checksum;
    }
    // A main file that holds only through the pending checksum (its own checksum's rename was
    // cut short) gets that checksum in place before the pending one is written over.
    if (mainChecksum && mainIsFile && ReadSum(files, paths.PendingSum()) == mainChecksum &&
        ReadSum(files, SaveFilePaths::SumOf(paths.main)) != mainChecksum) {
      try {
        files.Rename(paths.PendingSum(), SaveFilePaths::SumOf(paths.main));
      } catch (const std::exception& e) {
        Fail(std::string("the main file's checksum cannot be put in place: ") + e.what(), EIO);
      }
    }

    // The checksum and the rotation come first, so that once the new file is complete only
    // two renames stand between it and its place.
    fs::path sumTemp = FreshPath(files, paths.PendingSum());
    leftovers.push_back(sumTemp);
    files.WriteDurable(sumTemp,
                       std::span(reinterpret_cast<const uint8_t*>(sum.data()), sum.size()));

    if (request.rotate && mainIsFile) {
      if (!mainChecksum) {
        out.warnings.push_back(paths.main.string() +
                               " is damaged; it is replaced and the backup is kept");
      } else {
        try {
          Rotate(files, paths, *mainChecksum, out);
        } catch (const std::exception& e) {
          out.warnings.push_back(std::string("the backup was not rotated: ") + e.what());
        }
      }
    }

    fs::path temp = FreshPath(files, paths.Temp());
    leftovers.push_back(temp);
    files.WriteDurable(temp, bytes);
    files.Rename(temp, paths.main);
    leftovers.pop_back();
    out.ok = true;
    out.checksum = sum;
    try {
      files.Rename(sumTemp, SaveFilePaths::SumOf(paths.main));
      leftovers.clear();
    } catch (const std::exception& e) {
      // The pending checksum stays: the next load checks the new main file against it.
      leftovers.clear();
      out.warnings.push_back(std::string("the checksum was not renamed: ") + e.what());
    }
    try {
      files.SyncFolder(folder);
    } catch (const std::exception& e) {
      // The files are in place; only their durability across a power cut is in doubt.
      out.warnings.push_back(std::string("flushing the folder failed: ") + e.what());
    }
  } catch (const std::system_error& e) {
    out.ok = false;
    out.error = e.what();
    out.errorCode = e.code().category() == std::generic_category() ||
                            e.code().category() == std::system_category()
                        ? e.code().value()
                        : 0;
  } catch (const std::exception& e) {
    out.ok = false;
    out.error = e.what();
  }
  for (const fs::path& file : leftovers) RemoveQuietly(files, file);
  return out;
}

}  // namespace ZelkFramework
