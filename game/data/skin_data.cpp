/*
 * Merges the saved unlock lists with the configured skins and picks random locked skins as
 * bonuses. SetData reads the save and fills in the missing entries from SkinConfig, so the
 * configuration has to be in place before it runs. The four BonusRandom methods differ only in the
 * list they pass to Bonus, which lets GetId choose and then unlocks and saves if asked.
 */
#include "game/data/skin_data.h"

#include <algorithm>

#include "framework/game_helper.h"
#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"

namespace {

// Appends without reordering, so saved entries keep their positions and their unlock state.
void AddMissing(SkinPartUnlock& part, const std::vector<SkinConfigItem>& config) {
  for (const SkinConfigItem& item : config) {
    // Searches the list as it grows, so an Id configured twice gets one entry.
    bool known = std::any_of(part.Unlocks.begin(), part.Unlocks.end(),
                             [&](const SkinUnlockInfo& u) { return u.Id == item.Id; });
    if (!known) part.Unlocks.push_back({false, item.Id});
  }
  // Ownership goes by position, not by Id, and is restored on each load even if the save says
  // locked.
  if (!part.Unlocks.empty()) part.Unlocks[0].IsUnlocked = true;
}

}  // namespace

void SkinData::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void SkinData::SetData(const std::string& data) {
  Data = ZelkFramework::ReadSavedRecord<SkinDataSave>(data, kSaveName);
  AddMissing(Data.Boy.Body, SkinConfig.Boy.Body);
  AddMissing(Data.Boy.Head, SkinConfig.Boy.Head);
  AddMissing(Data.Girl.Body, SkinConfig.Girl.Body);
  AddMissing(Data.Girl.Head, SkinConfig.Girl.Head);
}

int SkinData::GetId(const std::vector<SkinUnlockInfo>& skins,
                    const std::vector<SkinConfigItem>& config) {
  std::vector<int> open;
  for (size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].IsUnlocked) continue;
    auto item = std::find_if(config.begin(), config.end(), [i](const SkinConfigItem& c) {
      return c.Id == static_cast<int32_t>(i);
    });
    if (item != config.end() && item->IsUsed) open.push_back(static_cast<int>(i));
  }
  // Shuffle and front() need at least one candidate.
  if (open.empty()) return -1;
  GameHelper::Shuffle(open);
  return open.front();
}

int SkinData::Bonus(SkinPartUnlock& part, const std::vector<SkinConfigItem>& config,
                    bool isUnlock) {
  const int id = GetId(part.Unlocks, config);
  // With isUnlock false this is only a preview: nothing is changed or saved, and a later call may
  // draw a different skin.
  if (isUnlock && id >= 0) {
    // GetId returns a position in Unlocks, so it can be used as the index directly.
    part.Unlocks[static_cast<size_t>(id)].IsUnlocked = true;
    Save();
  }
  return id;
}

int SkinData::BonusRandomBoyBody(bool isUnlock) {
  return Bonus(Data.Boy.Body, SkinConfig.Boy.Body, isUnlock);
}
int SkinData::BonusRandomBoyHead(bool isUnlock) {
  return Bonus(Data.Boy.Head, SkinConfig.Boy.Head, isUnlock);
}
int SkinData::BonusRandomGirlBody(bool isUnlock) {
  return Bonus(Data.Girl.Body, SkinConfig.Girl.Body, isUnlock);
}
int SkinData::BonusRandomGirlHead(bool isUnlock) {
  return Bonus(Data.Girl.Head, SkinConfig.Girl.Head, isUnlock);
}

void SkinData::Save() {
  SetDataChanged(true);
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
}
