/*
 * Moves the registered records between their owners and the save files. Save turns a registry into
 * texts on the calling thread, hands them to the writer and keeps a snapshot under the write's id;
 * Poll later takes the finished writes and Settle uses the snapshot to clear changed flags. Load
 * flushes first, picks each record's text from the main file or backup, and feeds the owners. The
 * last known texts, shared by saving and loading, stand in for a record that fails to serialise.
 */
#include "framework/save/save_game_manager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/platform/notice.h"
#include "framework/utility/utility.h"

namespace ZelkFramework {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(std::span<const uint8_t> in) {
  std::string out;
  // Three bytes become four characters, rounded up: 4 input bytes reserve (4 + 2) / 3 * 4 = 8.
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    uint32_t n = static_cast<uint32_t>(in[i]) << 16;
    if (i + 1 < in.size()) n |= static_cast<uint32_t>(in[i + 1]) << 8;
    if (i + 2 < in.size()) n |= in[i + 2];
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    // Absent input bytes leave zero bits in n and show as '='. The single byte 0x4D gives the
    // indexes 19 and 16, so the result is "TQ==".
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
      // Padding counts just in the last two places of the final group. Anywhere else '=' looks up
      // as -1 and fails, and so does a normal character that follows padding.
      if (c == '=' && i + 4 == in.size() && j >= 2) {
        ++pad;
        n <<= 6;
        continue;
      }
      int v = value[static_cast<unsigned char>(c)];
      if (v < 0 || pad > 0) return std::nullopt;
      n = (n << 6) | static_cast<uint32_t>(v);
    }
    // n holds 24 bits, and each pad takes one byte off the end: "TQ==" gives 0x4D0000 with pad 2,
    // so 0x4D alone comes out.
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

// Managers without a file system of their own share this one instance, built on first use.
std::shared_ptr<SaveFileSystem> RealFiles() {
  static auto real = std::make_shared<SaveFileSystem>();
  return real;
}

}  // namespace

SaveGameManager::SaveGameManager() : SaveGameManager(SaveGameOptions{}) {}

// writer_ is built from options_, as the parameter has been moved from by then; options_ must
// therefore stay declared before writer_ in the class.
SaveGameManager::SaveGameManager(SaveGameOptions options)
    : options_(std::move(options)),
      writer_(std::make_unique<SaveWriter>(options_.files ? options_.files : RealFiles(),
                                           options_.background)) {}

// Destroying writer_ waits for the queued writes to run, but their results are not settled any
// more. Call Flush first when the flags or a failure still matter.
SaveGameManager::~SaveGameManager() = default;

// The registry keeps a bare pointer and takes no ownership, so the owner must stay alive while it
// is registered.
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
  // Settling first clears the flags of writes that have finished, so records unchanged since then
  // do not cause another write.
  Poll();
  if (mandatory) SaveRegistry(mMandatory, MANDATORY_SAVE_NAME, hasBackup);
  if (optional) SaveRegistry(mOptional, OPTIONAL_SAVE_NAME, hasBackup);
}

void SaveGameManager::SaveRegistry(SaveGameDictionary& registry, const char* fileName,
                                   bool hasBackup) {
  try {
    // One changed record is enough to write the file, and then the unchanged ones go in too,
    // because the request carries the file's full set of records.
    bool changed = std::any_of(registry.begin(), registry.end(),
                               [](const auto& kv) { return kv.second->DataChanged(); });
    if (!changed) return;

    SaveWriteRequest request;
    request.paths = SaveFilePaths::In(Folder(), fileName);
    request.key = Key();
    request.rotate = hasBackup;
    LoadGameDictionary& last = lastTexts_[request.paths.main];
    LoadGameDictionary records;
    Snapshot snapshot;
    snapshot.registry = &registry;
    for (auto& [name, record] : registry) {
      try {
        // The count is read before GetData. Should the record change during or after serialising,
        // the counts differ in Settle and the flag stays set; read afterwards, it could hide a
        // change that the text lacks.
        uint64_t count = record->ChangeCount();
        records.Set(name, engine::json::Dump(record->GetData()));
        // Reached only when serialising worked. A record that threw is not in the snapshot, so its
        // flag is not cleared by this write and the next Save tries it again.
        snapshot.records.emplace_back(name, record);
        snapshot.changeCounts.push_back(count);
      } catch (const std::exception& e) {
        // Its last saved text goes in instead, so the file keeps what the player had.
        spdlog::error("save: record '{}' could not be written ({}); its last saved state is kept",
                      name, e.what());
        const std::string* previous = last.Find(name);
        records.Set(name, previous ? *previous : std::string());
      }
    }
    request.records = records;
    // The request has its own copy by now. These texts become the fallback at once, whether or not
    // the write succeeds later.
    last = std::move(records);
    uint64_t id = writer_->Submit(std::move(request));
    // The worker may be done before this line; its result waits in the writer until the next poll,
    // which finds the snapshot here.
    inFlight_[id] = std::move(snapshot);
    // Without a worker the write already ran inside Submit, but it can be settled only now that
    // its snapshot is stored.
    if (!options_.background) Poll();
  } catch (const std::exception& e) {
    spdlog::error("save: saving {} failed: {}", fileName, e.what());
  }
}

void SaveGameManager::Flush() {
  // Waiting alone clears no flags; the poll after it does that.
  writer_->WaitIdle();
  Poll();
}

void SaveGameManager::Poll() {
  for (const SaveWriteDone& done : writer_->TakeFinished()) Settle(done);
}

void SaveGameManager::Settle(const SaveWriteDone& done) {
  std::optional<Snapshot> snapshot;
  // Writes from SaveToFile have no snapshot, so finding none is normal. Superseded writes must
  // still drop theirs here, or the map would keep them.
  if (auto it = inFlight_.find(done.id); it != inFlight_.end()) {
    snapshot = std::move(it->second);
    inFlight_.erase(it);
  }
  if (done.superseded) return;  // the newer write settles the same records
  const SaveWriteOutcome& outcome = done.outcome;
  for (const std::string& warning : outcome.warnings) spdlog::warn("save: {}", warning);
  if (!outcome.ok) {
    if (!failing_) {
      spdlog::error("save: writing failed: {}", outcome.error);
    } else {
      spdlog::warn("save: writing failed again: {}", outcome.error);
    }
    failing_ = true;
    // Nothing sets this back, so a manager shows the notice once at most, even if writing recovers
    // and fails again.
    if (!toldCannotSave_) {
      toldCannotSave_ = true;
      engine::Notice::Show(
          "Progress cannot be saved",
          "Doodlewit cannot save your progress in " + Folder().string() + " (" + outcome.error +
              "). You can go on playing, but what you do from now on may be lost when the game "
              "ends.");
    }
    return;
  }
  if (failing_) spdlog::info("save: writing works again");
  failing_ = false;
  if (!snapshot) return;
  for (size_t i = 0; i < snapshot->records.size(); ++i) {
    auto& [name, record] = snapshot->records[i];
    // A record unregistered meanwhile (its owner may be gone) is left alone.
    ISaveData* const* current = snapshot->registry->Find(name);
    if (!current || *current != record) continue;
    // With 5 changes at the snapshot and 6 now, the record changed while the write was under way:
    // its flag stays set and the next Save writes it again.
    if (record->ChangeCount() == snapshot->changeCounts[i]) record->SetDataChanged(false);
  }
}

void SaveGameManager::Load(bool mandatory, bool optional, bool notification) {
  // A write still on its way must land before the files are read.
  Flush();
  if (mandatory) lastMandatorySource_ = LoadRegistry(mMandatory, MANDATORY_SAVE_NAME);
  if (optional) LoadRegistry(mOptional, OPTIONAL_SAVE_NAME);
  if (!notification) return;
  // Runs after the asked registries have all received their texts, so a record can rely on the
  // others' data being set. An exception resets just the record that threw, gives it one more
  // call, and lets the loop go on.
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
  SaveFilePaths paths = SaveFilePaths::In(Folder(), fileName);
  std::string key = Key();
  SaveFileRead main = ReadSaveFile(Files(), paths.main, key, paths.PendingSum());
  SaveFileRead backup = ReadSaveFile(Files(), paths.backup, key);
  std::vector<std::string> names;
  for (auto& [name, record] : registry) names.push_back(name);
  LoadChoice choice = ChooseLoadedRecords(fileName, main, backup, names);
  for (const auto& line : choice.errors) spdlog::error("{}", line);
  for (const auto& line : choice.warnings) spdlog::warn("{}", line);
  for (const auto& line : choice.infos) spdlog::info("{}", line);
  // Passed on even when there is no checksum: the writer then knows the main file as one without a
  // trusted checksum, which differs from not knowing it at all.
  writer_->SetMainState(paths.main, choice.trustedMainChecksum);

  LoadGameDictionary& last = lastTexts_[paths.main];
  // Starts afresh from this load, so a later serialising failure falls back to what was just read.
  // Empty texts stay out, and Find then reports no previous text.
  last.Clear();
  for (auto& [name, text] : choice.texts) {
    if (!text.empty()) last.Set(name, text);
    // The names were copied from this registry, so each has an entry here as long as no SetData
    // call removes one.
    ISaveData* record = *registry.Find(name);
    try {
      record->SetData(text);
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
  return choice.source;
}

bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<uint8_t> data,
                                 bool hasBackup) {
  SaveWriteRequest request;
  request.paths = SaveFilePaths::In(Folder(), fileName);
  request.key = Key();
  request.rotate = hasBackup;
  // The bytes travel as ready text instead of records, so they need not be JSON.
  request.text.assign(data.begin(), data.end());
  uint64_t id = writer_->Submit(std::move(request));
  writer_->WaitIdle();
  bool ok = false;
  // TakeFinished empties the list, so other writes that finished meanwhile turn up here too and
  // must be settled, or their flags would stay set.
  for (const SaveWriteDone& done : writer_->TakeFinished()) {
    if (done.id == id) ok = done.outcome.ok;
    Settle(done);
  }
  return ok;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data,
                                   bool /*hasBackup*/) {
  try {
    std::filesystem::path file = FilePath(fileName);
    // The backup's name is the main name with "_" in front.
    if (!Files().Exists(file)) file = FilePath("_" + fileName);
    if (!Files().Exists(file)) return false;
    // Checked before reading, so an oversized file is not pulled into memory.
    if (Files().SizeOf(file) > save_format::kMaxFileBytes) {
      spdlog::error("save: {} is over the size cap; not read", file.string());
      return false;
    }
    data = Files().ReadAll(file);
    SimpleEncrypt(data);
    return true;
  } catch (const std::exception& e) {
    spdlog::error("save: reading {} failed: {}", fileName, e.what());
    data.clear();
    return false;
  }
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
  // A write still queued could otherwise land after the removal and bring the file back.
  Flush();
  try {
    SaveFilePaths paths = SaveFilePaths::In(Folder(), fileName);
    for (const auto& file : {paths.main, paths.backup, SaveFilePaths::SumOf(paths.main),
                             SaveFilePaths::SumOf(paths.backup), paths.PendingSum()})
      if (Files().Exists(file)) Files().Remove(file);
    // Without this, a record that fails to serialise would put its deleted progress into the next
    // file.
    lastTexts_.erase(paths.main);
    writer_->SetMainState(paths.main, std::nullopt);
    return true;
  } catch (const std::exception& e) {
    spdlog::error("save: deleting {} failed: {}", fileName, e.what());
    return false;
  }
}

// DeleteSave leaves the registries as they are, so they are emptied here. Until owners register
// again, Save finds no changed record and writes nothing.
void SaveGameManager::DeleteAll() {
  DeleteSave(MANDATORY_SAVE_NAME);
  DeleteSave(OPTIONAL_SAVE_NAME);
  mMandatory.Clear();
  mOptional.Clear();
}

// Keeps just the readable records; the damaged names and the unnamed count are dropped.
std::optional<LoadGameDictionary> SaveGameManager::ParseSaveText(std::string_view text,
                                                                 std::string* error) {
  auto save = save_format::Parse(text, error);
  if (!save) return std::nullopt;
  return std::move(save->records);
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
    // Static, so the message appears once per process rather than once per manager or call. The
    // empty key is returned as it is; Scramble swaps in the fixed one.
    static bool logged = false;
    if (!logged) spdlog::error("save: the device id is empty; a fixed key scrambles the save file");
    logged = true;
  }
  return key;
}

SaveFileSystem& SaveGameManager::Files() const {
  return options_.files ? *options_.files : *RealFiles();
}

}  // namespace ZelkFramework
