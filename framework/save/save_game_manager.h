// The player's progress on the device: every owner of saved state implements ISaveData and
// registers under a record name; Save writes all records of a registry into one scrambled file
// in the save folder, Load hands each record its JSON text at start-up.
//
//   SaveGameManager::I().RegisterMandatoryData("GameDataSave", &gameData);
//   SaveGameManager::I().Load(true, true, true);
//   SaveGameManager::I().Save(true, true, true);   // autosave: writes when a record changed
//   SaveGameManager::I().Flush();                  // on quit: wait until the write is on disk
//
// File: the compact JSON {"_keys":[names...],"_values":[record JSON as strings...]}, UTF-8,
// each byte XORed with the device id's bytes (position restarting at 0 per file). Main file
// "mwovjtpamcjaytifnhyqlbprths", backup "_mwovjtpamcjaytifnhyqlbprths", each with a checksum
// file beside it (see save_format.h and save_file_set.h for the durable write).
//
// Save serialises the records on the calling (main) thread and leaves the write to a worker,
// one write at a time; each record's changed flag is cleared when the write that holds it
// succeeds and the record has not changed since. Load prefers the main file, falls back to
// the backup for a file or a record that is damaged, and remembers whether the main file may
// be rotated into the backup.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/save/save_file_system.h"
#include "framework/save/save_format.h"
#include "framework/save/save_load_choice.h"
#include "framework/save/save_writer.h"
#include "framework/singleton.h"

namespace ZelkFramework {

// Record name -> record, in registration order (memory only).
using SaveGameDictionary = engine::SerializableDictionary<std::string, ISaveData*>;

// Where a manager keeps its files and how it scrambles them; the defaults are the game's.
struct SaveGameOptions {
  std::filesystem::path folder;           // empty: Utility::GetSavePath()
  std::optional<std::string> key;         // none: Utility::GetUDID()
  std::shared_ptr<SaveFileSystem> files;  // null: the real file system
  bool background = true;                 // false: every write happens inside Save
};

class SaveGameManager : public Singleton<SaveGameManager> {
 public:
  static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
  static constexpr const char* kFallbackKey = save_format::kFallbackKey;

  using ObjectDataCallback = std::function<void(const engine::json::Json&)>;
  using StringDataCallback = std::function<void(const std::string&)>;

  SaveGameManager();
  explicit SaveGameManager(SaveGameOptions options);
  ~SaveGameManager();

  SaveGameDictionary mMandatory;
  SaveGameDictionary mOptional;

  // Puts `data` under `name`, replacing a record of that name in its place. Before Load.
  void RegisterMandatoryData(const std::string& name, ISaveData* data);
  void RegisterOptionalData(const std::string& name, ISaveData* data);

  // For each asked registry that has a changed record: every record is serialised now, and the
  // file is written (rotating the backup with hasBackup) on the worker. Failures are logged
  // and leave the flags set.
  void Save(bool mandatory, bool optional, bool hasBackup);
  // Waits until every write asked for is on disk (or failed), then settles the flags.
  void Flush();
  // Settles the flags of the writes that have finished; cheap, for every frame.
  void Poll();
  // Hands every record of the asked registries its saved text ("" when none); with
  // `notification`, then calls OnAllDataLoaded on each.
  void Load(bool mandatory, bool optional, bool notification);

  // Scrambles `data` and writes it durably as `fileName` in the save folder, waiting for the
  // write; with `hasBackup` the current sound main file becomes the backup first. False
  // (logged) on failure.
  bool SaveToFile(const std::string& fileName, std::vector<uint8_t> data, bool hasBackup);
  // Reads and unscrambles `fileName`, or its backup when the file is missing. False with no
  // data when neither exists or the read failed. `hasBackup` is not used.
  bool LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data,
                    bool hasBackup = false);

  // XOR with the key, in place; the same call scrambles and unscrambles.
  void SimpleEncrypt(std::span<uint8_t> data) const;
  std::string StringToEncryptBase64(const std::string& data) const;
  // "" (logged) for a text that is not Base64.
  std::string EncryptBase64ToString(const std::string& data) const;

  // Deletes the file and its backup where they exist; false (logged) on failure.
  bool DeleteSave(const std::string& fileName);
  // Deletes both files with their backups and empties both registries.
  void DeleteAll();

  // Which file the last Load of the mandatory registry used.
  SaveFileSource LastMandatorySource() const { return lastMandatorySource_; }
  std::filesystem::path FilePath(const std::string& fileName) const;
  // True while the last write failed.
  bool CannotSave() const { return failing_; }

  // The pieces of the format, shared with the save inspection tool.
  static void Scramble(std::span<uint8_t> data, std::string_view key) {
    save_format::Scramble(data, key);
  }
  // A save text as a dictionary; none (with the reason) when it does not parse or lacks
  // "_keys" or "_values".
  static std::optional<LoadGameDictionary> ParseSaveText(std::string_view text,
                                                         std::string* error = nullptr);
  static std::string BuildSaveText(const LoadGameDictionary& records) {
    return save_format::Build(records);
  }

 private:
  // The records of one write, kept until it finishes.
  struct Snapshot {
    SaveGameDictionary* registry = nullptr;
    std::vector<std::pair<std::string, ISaveData*>> records;
    std::vector<uint64_t> changeCounts;
  };

  std::string Key() const;
  std::filesystem::path Folder() const;
  void SaveRegistry(SaveGameDictionary& registry, const char* fileName, bool hasBackup);
  SaveFileSource LoadRegistry(SaveGameDictionary& registry, const char* fileName);
  void Settle(const SaveWriteDone& done);
  SaveFileSystem& Files() const;

  SaveGameOptions options_;
  std::unique_ptr<SaveWriter> writer_;
  std::map<uint64_t, Snapshot> inFlight_;
  // Per main file, the last text each record was saved or loaded with, kept for a record whose
  // serialisation fails so that one broken record never wipes its saved data.
  std::map<std::filesystem::path, LoadGameDictionary> lastTexts_;
  SaveFileSource lastMandatorySource_ = SaveFileSource::None;
  bool failing_ = false;
  bool toldCannotSave_ = false;
};

}  // namespace ZelkFramework
