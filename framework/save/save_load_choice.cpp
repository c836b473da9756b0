/*
 * Decides where each record's text comes from, given the read results of the main file and the
 * backup. It first picks one file as the base, then goes through the asked names and fills gaps
 * from the other file, and last decides whether the main file may be rotated into the backup. It
 * touches no files and logs nothing itself: messages, texts and the verdict all go back in the
 * LoadChoice.
 */
#include "framework/save/save_load_choice.h"

#include <algorithm>

namespace ZelkFramework {

namespace {

const char* StateText(SaveFileRead::State s) {
  switch (s) {
    case SaveFileRead::State::Missing:
      return "missing";
    case SaveFileRead::State::Blocked:
      return "blocked";
    case SaveFileRead::State::TooLarge:
      return "too large";
    case SaveFileRead::State::Unreadable:
      return "unreadable";
    case SaveFileRead::State::Empty:
      return "empty";
    case SaveFileRead::State::Damaged:
      return "damaged or from another device";
    case SaveFileRead::State::Parsed:
      return "readable";
  }
  return "?";
}

// The record's text in `read` when it reads as a record.
const std::string* GoodText(const SaveFileRead& read, const std::string& name) {
  if (!read.parsed()) return nullptr;
  const std::string* text = read.save.records.Find(name);
  return text && save_format::IsRecordText(*text) ? text : nullptr;
}

// True when the file mentions the name, even with an unusable value; this tells a damaged record
// from one that was not saved there.
bool Named(const SaveFileRead& read, const std::string& name) {
  if (!read.parsed()) return false;
  const auto& damaged = read.save.damaged;
  return read.save.records.Contains(name) ||
         std::find(damaged.begin(), damaged.end(), name) != damaged.end();
}

}  // namespace

LoadChoice ChooseLoadedRecords(const std::string& fileName, const SaveFileRead& main,
                               const SaveFileRead& backup, const std::vector<std::string>& names) {
  LoadChoice choice;
  auto describe = [&](const SaveFileRead& read, const char* which) {
    std::string line =
        "save: " + std::string(which) + " of " + fileName + " is " + StateText(read.state);
    if (!read.reason.empty()) line += " (" + read.reason + ")";
    return line;
  };
  if (main.state != SaveFileRead::State::Missing && !main.parsed())
    choice.warnings.push_back(describe(main, "the main file"));
  // An empty backup passes without a warning, unlike an empty main file.
  if (backup.state != SaveFileRead::State::Missing && !backup.parsed() &&
      backup.state != SaveFileRead::State::Empty)
    choice.warnings.push_back(describe(backup, "the backup"));

  using Sum = SaveFileRead::Sum;
  bool useMain = main.parsed();
  // A mismatch alone does not reject a main file that parses. It gives way only to a parsed backup
  // without a mismatch of its own; if both mismatch, the main file stays the base.
  if (useMain && main.sum == Sum::Mismatch) {
    if (backup.parsed() && backup.sum != Sum::Mismatch) {
      useMain = false;
      choice.warnings.push_back("save: " + fileName +
                                " does not match its checksum; the backup is used");
    } else {
      choice.warnings.push_back("save: " + fileName +
                                " does not match its checksum and no better backup exists; it "
                                "is used as it is");
    }
  }
  const SaveFileRead* base = useMain ? &main : backup.parsed() ? &backup : nullptr;
  // With no base this points at the main file, but it is not used then, since the loop looks at it
  // only when a base exists.
  const SaveFileRead* other = base == &main ? &backup : &main;
  const char* baseName = base == &main ? "the main file" : "the backup";
  const char* otherName = base == &main ? "the backup" : "the main file";
  if (!base) {
    if (main.state == SaveFileRead::State::Missing && backup.state == SaveFileRead::State::Missing)
      choice.infos.push_back("save: no " + fileName + " yet; records start from their defaults");
    else
      choice.errors.push_back("save: neither " + fileName +
                              " nor its backup could be read; records start from their defaults");
  } else {
    choice.source = base == &main ? SaveFileSource::Main : SaveFileSource::Backup;
    if (base == &backup)
      choice.warnings.push_back("save: loaded " + fileName + " from the backup");
    else
      choice.infos.push_back("save: loaded " + fileName + " from the main file");
    // Possible only when the main file did not parse, as a main file that merely mismatches does
    // not give way to such a backup.
    if (base->sum == Sum::Mismatch && base == &backup)
      choice.warnings.push_back("save: the backup of " + fileName +
                                " does not match its checksum either");
  }

  // Starts true only for a main file used as the base, and later steps can only turn it false.
  bool mainWhole = base == &main && main.sum != Sum::Mismatch && main.save.unnamed == 0;
  for (const std::string& name : names) {
    const std::string* text = base ? GoodText(*base, name) : nullptr;
    if (!text && base) {
      // An entry without a name could have been any record, so a single one makes every record
      // lacking a good text count as damaged.
      bool damaged = Named(*base, name) || base->save.unnamed > 0;
      if (const std::string* spare = GoodText(*other, name)) {
        choice.warnings.push_back("save: record '" + name + "' is " +
                                  (damaged ? "damaged" : "missing") + " in " + baseName +
                                  "; it is read from " + otherName);
        text = spare;
        // Say the main file holds A and the backup holds A and B: A comes from main, B from the
        // backup. Rotating that main file would then overwrite the only copy of B, so it loses its
        // standing.
        mainWhole = false;
      } else if (damaged) {
        // A name that is simply absent from both files, such as a newly added record, gets "" with
        // no message and leaves the main file whole.
        choice.errors.push_back("save: record '" + name + "' is damaged in " + baseName +
                                " and has no readable copy; it starts from its defaults");
        mainWhole = false;
      }
    }
    choice.texts.emplace_back(name, text ? *text : std::string());
  }
  if (mainWhole) {
    // Records nobody asked for must read too before the file may be kept as the backup.
    for (const auto& [name, text] : main.save.records)
      if (!save_format::IsRecordText(text)) mainWhole = false;
    if (!main.save.damaged.empty()) mainWhole = false;
  }
  if (mainWhole) choice.trustedMainChecksum = main.checksum;
  return choice;
}

}  // namespace ZelkFramework
