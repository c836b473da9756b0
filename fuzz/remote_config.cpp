// The remote configuration's readers: an answer's body read into values, and those values
// applied as the game's keys (each key checked on its own). Nothing crashes, and whatever the
// server sends, the Story lists only ever name Story levels and the stored numbers stay in range.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/sdk/remote_config.h"
#include "fuzz/fuzz_support.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "services/remote_config/game_remote_config.h"

namespace {

struct Rig {
  GameData* data;
  GameRemoteConfig* config;
};

Rig& TheRig() {
  static Rig rig = [] {
    fuzz::App();
    GlobalInfo::LoadConfig();
    Rig r;
    r.data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    r.config = engine::GameObject::Create("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
    return r;
  }();
  return rig;
}

bool AllStory(const std::vector<int32_t>& list, size_t count) {
  return std::all_of(list.begin(), list.end(),
                     [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < count; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string_view text = fuzz::Text(data, size);
  auto values = engine::sdk::ReadConfigBody(text);
  if (!values) return 0;

  Rig& rig = TheRig();
  rig.data->SetData("");
  rig.config->SetData("");
  rig.data->SetDataChanged(false);
  GameRemoteConfig::sForceUseItem.reset();
  engine::sdk::RemoteConfig::SetActiveForTesting(*values);
  rig.config->UpdateGameParams();

  const ModeInfoItem* story = GlobalInfo::ModeInfo.GetMode(GameMode::Story);
  size_t count = story ? story->levels.size() : 0;
  if (!AllStory(rig.data->StoryLevelSort(), count) ||
      !AllStory(rig.data->StoryTutorialLevelList(), count))
    fuzz::Fail("a Story list names a level that is not there", std::string(text));
  if (!rig.data->DataChanged()) fuzz::Fail("the player's record was not saved", std::string(text));
  return 0;
}
