#include "framework/save/save_game_manager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

#include <spdlog/spdlog.h>

#include "framework/utility/utility.h"

namespace ZelkFramework {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(std::span<const uint8_t> in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    uint32_t n = static_cast<uint32_t>(in[i]) << 16;
    if (i + 1 < in.size()) n |= static_cast<uint32_t>(in[i + 1]) << 8;
    if (i + 2 < in.size()) n |= in[i + 2];
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view in) {
  std::array<int, 256> value{};
  value.fill(-1);
  for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kBase64[i])] = i;
  if (in.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(in.size() / 4 * 3);
  for (size_t i = 0; i < in.size(); i += 4) {
    int pad = 0;
    uint32_t n = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = in[i + j];
      if (c == '=' && i + 4 == in.size() && j >= 2) {
        ++pad;
        n <<= 6;
        continue;
      }
      int v = value[static_cast<unsigned char>(c)];
      if (v < 0 || pad > 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace

SaveGameManager::SaveGameManager() = default;

SaveGameManager::SaveGameManager(SaveGameOptions options) : options_(std::move(options)) {}

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) {
  if (!data) {
    spdlog::error("save: record '{}' registered without an owner; ignored", name);
    return;
  }
  mMandatory.Set(name, data);
}

void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) {
  if (!data) {
    spdlog::error("save: optional record '{}' registered without an owner; ignored", name);
    return;
  }
  mOptional.Set(name, data);
}

void SaveGameManager::Save(bool mandatory, bool optional, bool hasBackup) {
  if (mandatory) SaveRegistry(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
  if (optional) SaveRegistry(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::SaveRegistry(SaveGameDictionary& registry, const char* fileName,
                                   bool hasBackup) {
  try {
    bool changed = std::any_of(registry.begin(), registry.end(),
                               [](const auto& kv) { return kv.second->DataChanged(); });
    if (!changed) return;

    LoadGameDictionary& last = lastTexts_[fileName];
    LoadGameDictionary records;
    std::vector<ISaveData*> written;
    for (auto& [name, record] : registry) {
      try {
        records.Set(name, engine::json::Dump(record->GetData()));
        written.push_back(record);
      } catch (const std::exception& e) {
        // Its last saved text goes in instead, so the file keeps what the player had.
        spdlog::error("save: record '{}' could not be written ({}); its last saved state is kept",
                      name, e.what());
        const std::string* previous = last.Find(name);
        records.Set(name, previous ? *previous : std::string());
      }
    }
    std::string text = BuildSaveText(records);
    if (!SaveToFile(fileName, std::vector<uint8_t>(text.begin(), text.end()), hasBackup)) return;
    for (ISaveData* record : written) record->SetDataChanged(false);
    last = std::move(records);
  } catch (const std::exception& e) {
    spdlog::error("save: saving {} failed: {}", fileName, e.what());
  }
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
  if (mandatory) lastMandatorySource_ = LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
  if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
  if (!notification) return;
  auto notify = [](SaveGameDictionary& registry) {
    for (auto& [name, record] : registry) {
      try {
        record->OnAllDataLoaded();
      } catch (const std::exception& e) {
        spdlog::error("save: record '{}' failed after loading ({}); it starts from its defaults",
                      name, e.what());
        try {
          record->SetData("");
          record->OnAllDataLoaded();
        } catch (const std::exception& again) {
          spdlog::error("save: record '{}' failed from its defaults too: {}", name, again.what());
        }
      }
    }
  };
  if (mandatory) notify(mMandatory);
  if (optional) notify(mOptional);
}

SaveFileSource SaveGameManager::LoadRegistry(SaveGameDictionary& registry, const char* fileName) {
  std::filesystem::path main = FilePath(fileName);
  std::filesystem::path backup = FilePath(std::string("_") + fileName);
  SaveFileSource source = SaveFileSource::None;
  std::optional<LoadGameDictionary> records = ReadSaveFile(main, false);
  if (records) {
    source = SaveFileSource::Main;
    spdlog::info("save: loaded {} from {}", fileName, main.string());
  } else {
    records = ReadSaveFile(backup, false);
    if (records) {
      source = SaveFileSource::Backup;
      spdlog::warn("save: loaded {} from the backup {}", fileName, backup.string());
    } else if (Files().Exists(main) || Files().Exists(backup)) {
      spdlog::error(
          "save: neither {} nor its backup could be read; records start from their defaults",
          fileName);
    } else {
      spdlog::info("save: no {} yet; records start from their defaults", fileName);
    }
  }
  lastTexts_[fileName] = records ? *records : LoadGameDictionary{};

  for (auto& [name, record] : registry) {
    const std::string* text = records ? records->Find(name) : nullptr;
    try {
      record->SetData(text ? *text : std::string());
    } catch (const std::exception& e) {
      spdlog::error("save: record '{}' could not be read ({}); it starts from its defaults", name,
                    e.what());
      try {
        record->SetData("");
      } catch (const std::exception& again) {
        spdlog::error("save: record '{}' failed from its defaults too: {}", name, again.what());
      }
    }
  }
  return source;
}

std::optional<LoadGameDictionary> SaveGameManager::ReadSaveFile(const std::filesystem::path& file,
                                                                bool quiet) {
  std::vector<uint8_t> bytes;
  try {
    if (!Files().Exists(file)) return std::nullopt;
    bytes = Files().ReadAll(file);
  } catch (const std::exception& e) {
    spdlog::error("save: reading {} failed: {}", file.string(), e.what());
    return std::nullopt;
  }
  if (bytes.empty()) {
    if (!quiet) spdlog::warn("save: {} is empty", file.string());
    return std::nullopt;
  }
  SimpleEncrypt(bytes);
  std::string reason;
  auto records = ParseSaveText(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &reason);
  if (!records && !quiet)
    spdlog::warn("save: {} is damaged or from another device: {}", file.string(), reason);
  return records;
}

bool SaveGameManager::IsGoodSaveFile(const std::filesystem::path& file) {
  return ReadSaveFile(file, true).has_value();
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<uint8_t> data,
                                 bool hasBackup) {
  std::filesystem::path folder = Folder();
  std::filesystem::path main = folder / fileName;
  std::filesystem::path temp = folder / (fileName + ".tmp");
  try {
    std::filesystem::create_directories(folder);
    SimpleEncrypt(data);
    Files().WriteDurable(temp, data);
    if (hasBackup && Files().Exists(main)) {
      // A damaged main file must never replace a good backup.
      if (IsGoodSaveFile(main)) {
        Files().Rename(main, folder / ("_" + fileName));
      } else {
        spdlog::warn("save: {} is damaged; it is replaced and the backup is kept", main.string());
      }
    }
    Files().Rename(temp, main);
  } catch (const std::exception& e) {
    spdlog::error("save: writing {} failed: {}", main.string(), e.what());
    try {
      Files().Remove(temp);
    } catch (const std::exception&) {
      // The stale temporary file is replaced by the next save.
    }
    return false;
  }
  try {
    Files().SyncFolder(folder);
  } catch (const std::exception& e) {
    // The file is in place; only its durability across a power cut is in doubt.
    spdlog::warn("save: flushing {} failed: {}", folder.string(), e.what());
  }
  return true;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data,
                                   bool /*hasBackup*/) {
  try {
    std::filesystem::path file = FilePath(fileName);
    if (!Files().Exists(file)) file = FilePath("_" + fileName);
    if (!Files().Exists(file)) return false;
    data = Files().ReadAll(file);
    SimpleEncrypt(data);
    return true;
  } catch (const std::exception& e) {
    spdlog::error("save: reading {} failed: {}", fileName, e.what());
    data.clear();
    return false;
  }
}

void SaveGameManager::Scramble(std::span<uint8_t> data, std::string_view key) {
  if (key.empty()) key = kFallbackKey;
  size_t k = key.size();
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(key[i % k]);
}

void SaveGameManager::SimpleEncrypt(std::span<uint8_t> data) const { Scramble(data, Key()); }

std::string SaveGameManager::StringToEncryptBase64(const std::string& data) const {
  std::vector<uint8_t> bytes(data.begin(), data.end());
  SimpleEncrypt(bytes);
  return EncodeBase64(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& data) const {
  auto bytes = DecodeBase64(data);
  if (!bytes) {
    spdlog::error("save: not a Base64 text");
    return "";
  }
  SimpleEncrypt(*bytes);
  return std::string(bytes->begin(), bytes->end());
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
  try {
    Files().Remove(FilePath(fileName));
    Files().Remove(FilePath("_" + fileName));
    lastTexts_.erase(fileName);
    return true;
  } catch (const std::exception& e) {
    spdlog::error("save: deleting {} failed: {}", fileName, e.what());
    return false;
  }
}

void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mMandatory.Clear();
  mOptional.Clear();
}

std::optional<LoadGameDictionary> SaveGameManager::ParseSaveText(std::string_view text,
                                                                 std::string* error) {
  auto json = engine::json::Parse(text, error);
  if (!json) return std::nullopt;
  auto keys = json->find("_keys");
  auto values = json->find("_values");
  if (!json->is_object() || keys == json->end() || values == json->end() || !keys->is_array() ||
      !values->is_array()) {
    if (error) *error = "no \"_keys\" and \"_values\" arrays";
    return std::nullopt;
  }
  LoadGameDictionary records;
  engine::json::Read(*json, records);
  return records;
}

std::string SaveGameManager::BuildSaveText(const LoadGameDictionary& records) {
  return engine::json::Dump(engine::json::Write(records));
}

std::filesystem::path SaveGameManager::FilePath(const std::string& fileName) const {
  return Folder() / fileName;
}

std::filesystem::path SaveGameManager::Folder() const {
  return options_.folder.empty() ? std::filesystem::path(Utility::GetSavePath()) : options_.folder;
}

std::string SaveGameManager::Key() const {
  std::string key = options_.key ? *options_.key : Utility::GetUDID();
  if (key.empty()) {
    static bool logged = false;
    if (!logged) spdlog::error("save: the device id is empty; a fixed key scrambles the save file");
    logged = true;
  }
  return key;
}

SaveFileSystem& SaveGameManager::Files() const {
  static SaveFileSystem real;
  return options_.files ? *options_.files : real;
}

}  // namespace ZelkFramework
