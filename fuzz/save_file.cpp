// The save file as the game reads it at start-up: the input is the file's text (it is scrambled
// with a fixed device id and put in a save folder), loaded by the save storage into the game's
// own record owners. The storage must never fail on it, and every record must read back as it
// is written: its text, read by a fresh owner and written again, is the same text.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "framework/save/save_game_manager.h"
#include "fuzz/fuzz_support.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/mission_manager.h"
#include "services/ads/ads_manager.h"
#include "services/remote_config/game_remote_config.h"

namespace {

using ZelkFramework::ISaveData;
using ZelkFramework::SaveGameManager;

constexpr const char* kDevice = "fuzz-device";

struct Owner {
  const char* name;
  ISaveData* loaded;  // filled from the file
  ISaveData* twin;    // reads the loaded owner's text back
};

template <class T>
Owner Make(const char* name) {
  auto make = [] {
    return static_cast<ISaveData*>(engine::GameObject::Create("")->AddComponent<T>());
  };
  ISaveData* loaded = make();
  return {name, loaded, make()};
}

// The owners, in the order the game registers them, made once in the app that outlives them.
const std::vector<Owner>& Owners() {
  static const std::vector<Owner> owners = [] {
    fuzz::App();
    return std::vector<Owner>{
        Make<GameData>(GameData::kSaveName),
        Make<ZelkFramework::Ads::AdsManager>(ZelkFramework::Ads::AdsManager::kSaveName),
        Make<FloorData>(FloorData::kSaveName), Make<GameRemoteConfig>(GameRemoteConfig::kSaveName),
        Make<MissionManager>(MissionManager::kSaveName)};
  }();
  return owners;
}

void CheckFileRoundTrip(std::string_view text) {
  auto records = SaveGameManager::ParseSaveText(text);
  if (!records) return;
  std::string rebuilt = SaveGameManager::BuildSaveText(*records);
  auto again = SaveGameManager::ParseSaveText(rebuilt);
  if (!again) fuzz::Fail("a save text built from read records does not read", rebuilt);
  if (!(*again == *records)) fuzz::Fail("the records change when their file is written", rebuilt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& owners = Owners();
  std::string_view text = fuzz::Text(data, size);
  CheckFileRoundTrip(text);

  std::filesystem::path folder = fuzz::Scratch() / "save";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  SaveGameManager::Scramble(bytes, kDevice);
  fuzz::WriteFile(folder / SaveGameManager::MANDATORY_SAVE_NAME,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  ZelkFramework::SaveGameOptions options;
  options.folder = folder;
  options.key = kDevice;
  options.background = false;  // nothing is written; no worker is needed
  SaveGameManager storage(options);
  for (const Owner& o : owners) storage.RegisterMandatoryData(o.name, o.loaded);
  storage.Load(true, false, true);

  for (const Owner& o : owners) {
    std::string written = engine::json::Dump(o.loaded->GetData());
    o.twin->SetData(written);
    o.twin->OnAllDataLoaded();
    std::string again = engine::json::Dump(o.twin->GetData());
    if (written != again)
      fuzz::Fail(std::string("record ") + o.name + " reads back changed",
                 written + "\n  became\n  " + again);
  }
  return 0;
}
