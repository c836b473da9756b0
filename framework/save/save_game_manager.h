// The player's progress on the device: every owner of saved state implements ISaveData and
// registers under a record name; Save writes all records of a registry into one scrambled file
// in the save folder, Load hands each record its JSON text at start-up.
//
//   SaveGameManager::I().RegisterMandatoryData("GameDataSave", &gameData);
//   SaveGameManager::I().Load(true, true, true);
//   SaveGameManager::I().Save(true, true, true);   // autosave: writes when a record changed
//
// File: the compact JSON {"_keys":[names...],"_values":[record JSON as strings...]}, UTF-8,
// each byte XORed with the device id's bytes (position restarting at 0 per file). Main file
// "mwovjtpamcjaytifnhyqlbprths", backup "_mwovjtpamcjaytifnhyqlbprths".
//
// Writing goes to a temporary file that is flushed to disk and renamed over the main file; a
// rotating save first renames the (good) main file to the backup name. A kill at any moment
// leaves a complete main file or a complete backup, and Load falls back to the backup when the
// main file is missing, unreadable or damaged.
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
#include "framework/singleton.h"

namespace ZelkFramework {

// Record name -> record, in registration order (memory only).
using SaveGameDictionary = engine::SerializableDictionary<std::string, ISaveData*>;
// Record name -> record JSON text; its JSON form is the save file.
using LoadGameDictionary = engine::SerializableDictionary<std::string, std::string>;

// Where a manager keeps its files and how it scrambles them; the defaults are the game's.
struct SaveGameOptions {
  std::filesystem::path folder;           // empty: Utility::GetSavePath()
  std::optional<std::string> key;         // none: Utility::GetUDID()
  std::shared_ptr<SaveFileSystem> files;  // null: the real file system
};

// Which file a load took its records from.
enum class SaveFileSource { None, Main, Backup };

class SaveGameManager : public Singleton<SaveGameManager> {
 public:
  static constexpr const char* MANDATORY_SAVE_NAME = "mwovjtpamcjaytifnhyqlbprths";
  static constexpr const char* OPTIONAL_SAVE_NAME = "nalgowuthvnapqyewngoapwvz";
  // Used when the device id is ever empty, so scrambling never divides by zero.
  static constexpr const char* kFallbackKey = "doodlewit-device";

  using ObjectDataCallback = std::function<void(const engine::json::Json&)>;
  using StringDataCallback = std::function<void(const std::string&)>;

  SaveGameManager();
  explicit SaveGameManager(SaveGameOptions options);

  SaveGameDictionary mMandatory;
  SaveGameDictionary mOptional;

  // Puts `data` under `name`, replacing a record of that name in its place. Before Load.
  void RegisterMandatoryData(const std::string& name, ISaveData* data);
  void RegisterOptionalData(const std::string& name, ISaveData* data);

  // Writes each asked registry that has a changed record: every record is serialised, then the
  // file is written (rotating the backup with hasBackup); the changed flags are cleared only
  // once the file is on disk. Failures are logged and leave the flags set.
  void Save(bool mandatory, bool optional, bool hasBackup);
  // Hands every record of the asked registries its saved text ("" when none), from the main
  // file or else its backup; with `notification`, then calls OnAllDataLoaded on each.
  void Load(bool mandatory, bool optional, bool notification);

  // Scrambles `data` and writes it durably as `fileName` in the save folder; with `hasBackup`
  // the current good main file becomes the backup first. False (logged) on failure.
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

  // The pieces of the format, shared with the save inspection tool.
  static void Scramble(std::span<uint8_t> data, std::string_view key);
  // A save text as a dictionary; none (with the reason) when it does not parse or lacks
  // "_keys" or "_values".
  static std::optional<LoadGameDictionary> ParseSaveText(std::string_view text,
                                                         std::string* error = nullptr);
  static std::string BuildSaveText(const LoadGameDictionary& records);

 private:
  std::string Key() const;
  std::filesystem::path Folder() const;
  SaveFileSystem& Files() const;
  void SaveRegistry(SaveGameDictionary& registry, const char* fileName, bool hasBackup);
  SaveFileSource LoadRegistry(SaveGameDictionary& registry, const char* fileName);
  // Reads, unscrambles and parses one file; none (logged) when it is missing or damaged.
  std::optional<LoadGameDictionary> ReadSaveFile(const std::filesystem::path& file, bool quiet);
  bool IsGoodSaveFile(const std::filesystem::path& file);

  SaveGameOptions options_;
  // Per file, the last text each record had on disk, kept for a record whose serialisation
  // fails so that one broken record never wipes its saved data.
  std::map<std::string, LoadGameDictionary> lastTexts_;
  SaveFileSource lastMandatorySource_ = SaveFileSource::None;
};

}  // namespace ZelkFramework
