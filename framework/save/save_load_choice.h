// Which saved text each record gets at load, from what the main file and its backup turned
// out to be:
// - the main file, unless it cannot be read or parsed, or its checksum fails while the
//   backup's holds (or the backup has none): then the backup;
// - a record whose text in that file is missing or does not read as a record comes from the
//   other file when that file's copy reads;
// - a main file that was not taken whole and sound is never rotated into the backup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/save/save_file_set.h"

namespace ZelkFramework {

// Which file a load took its records from.
enum class SaveFileSource { None, Main, Backup };

struct LoadChoice {
  SaveFileSource source = SaveFileSource::None;
  // Record name -> its text ("" for none), for every name asked, in that order.
  std::vector<std::pair<std::string, std::string>> texts;
  // The main file's checksum when it may become the backup at the next rotating save.
  std::optional<std::string> trustedMainChecksum;
  // What the log should say, most severe first: error, warn and info lines.
  std::vector<std::string> errors, warnings, infos;
};

LoadChoice ChooseLoadedRecords(const std::string& fileName, const SaveFileRead& main,
                               const SaveFileRead& backup, const std::vector<std::string>& names);

}  // namespace ZelkFramework
