/*
 * Maps each decoration slot to its configured items and fits the loaded record to that
 * configuration. SetData reads the item counts through GetDeco, so DecoConfig has to be filled
 * before the record is loaded. Save marks the record changed before asking the save manager to
 * write.
 */
#include "game/data/deco_data.h"

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"

const std::vector<DecoItemInfo>& DecoConfig::GetDeco(DecoType type) const {
  switch (type) {
    case DecoType::Curtain:
      return Curtain;
    case DecoType::WallPaper:
      return Wall;
    case DecoType::Floor:
      return Ground;
    case DecoType::Sofa:
      return Sofa;
    case DecoType::Lamp:
      return Lamp;
    case DecoType::Table:
      return Table;
    case DecoType::Carpet:
      return Carpet;
    default:
      return CeilingLights;
  }
}

void DecoData::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void DecoData::SetData(const std::string& data) {
  Data = ZelkFramework::ReadSavedRecord<DecoDataSave>(data, kSaveName);
  if (Data.Deco.size() < kDecoTypeCount) Data.Deco.resize(kDecoTypeCount);
  for (size_t i = 0; i < Data.Deco.size(); ++i) {
    DecoDataSaveInfo& slot = Data.Deco[i];
    // The list index decides the slot's type, whatever was saved, so the order of the entries
    // carries meaning.
    slot.Type = static_cast<DecoType>(i);
    const size_t items = DecoConfig.GetDeco(slot.Type).size();
    if (slot.Unlocks.size() < items) slot.Unlocks.resize(items, false);
    // The first item of every slot is owned from the start.
    if (slot.Unlocks.empty()) slot.Unlocks.push_back(true);
    slot.Unlocks[0] = true;
  }
}

// Unlocks are only added, never cleared, and entries past the end of the shorter list are ignored.
void DecoData::ConvertData(const std::vector<bool>& l1, std::vector<bool>& l2) {
  for (size_t i = 0; i < l1.size() && i < l2.size(); ++i)
    if (l1[i]) l2[i] = true;
}

void DecoData::Save() {
  SetDataChanged(true);
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
}
