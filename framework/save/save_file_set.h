// One save file on disk with its companions: the backup ("_" + name), the checksum files
// (".sum" after each) and the temporary files a write goes through. Reading tells what a file
// turned out to be; writing is the durable save step.
//
// A write: the new file's checksum goes to a temporary file, flushed to disk; a rotating write
// then gives the trusted main file a second name as the backup (a hard link, so the main file
// is there at every instant) with the checksum it is known to have; then the new bytes go to a
// temporary file, flushed, and the two temporary files are renamed over the main file and its
// checksum. A kill at any moment leaves the newest complete save or the one before it, each
// with a checksum that holds (or none), and a main file renamed before its checksum is
// accepted through the pending one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_file_system.h"
#include "framework/save/save_format.h"

namespace ZelkFramework {

struct SaveFilePaths {
  std::filesystem::path main;
  std::filesystem::path backup;

  static SaveFilePaths In(const std::filesystem::path& folder, const std::string& fileName);
  static std::filesystem::path SumOf(const std::filesystem::path& file);
  std::filesystem::path Temp() const;        // the usual temporary file of a write
  std::filesystem::path PendingSum() const;  // the main file's checksum before its rename
};

// What one save file turned out to be.
struct SaveFileRead {
  enum class State { Missing, Blocked, TooLarge, Unreadable, Empty, Damaged, Parsed };
  enum class Sum { None, Holds, Mismatch };
  State state = State::Missing;
  Sum sum = Sum::None;
  ParsedSave save;       // when Parsed
  std::string checksum;  // the checksum text of the bytes read (when read)
  std::string reason;    // why it is not Parsed

  bool parsed() const { return state == State::Parsed; }
};

// Reads, unscrambles and parses `file`, checking it against its checksum file (and, when given,
// a pending checksum). Logs nothing.
SaveFileRead ReadSaveFile(SaveFileSystem& files, const std::filesystem::path& file,
                          std::string_view key,
                          const std::optional<std::filesystem::path>& pendingSum = std::nullopt);

struct SaveWriteRequest {
  SaveFilePaths paths;
  std::string text;  // the plain save text, or empty with `records`
  // The records the text is built from, on the writing thread (a save's serialised records).
  std::optional<LoadGameDictionary> records;
  std::string key;
  bool rotate = false;
  // The checksum of the main file when it is known to be a complete, undamaged save that may
  // become the backup; none when it is not (or not known: see `mainKnown`).
  std::optional<std::string> mainChecksum;
  bool mainKnown = false;  // false: the main file is read to decide
};

struct SaveWriteOutcome {
  bool ok = false;
  std::string error;  // why it failed
  int errorCode = 0;  // errno of the failure, 0 when none applies
  bool rotated = false;
  std::vector<std::string> warnings;  // what went wrong without stopping the save
  std::string checksum;               // the new main file's checksum (on success)
};

// The durable write above; never throws.
SaveWriteOutcome WriteSaveFiles(SaveFileSystem& files, const SaveWriteRequest& request);

// `base` when nothing but a file is in its way, else the first free `base`.N.
std::filesystem::path FreshPath(SaveFileSystem& files, const std::filesystem::path& base);

}  // namespace ZelkFramework
