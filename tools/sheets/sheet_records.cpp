/*
 * Fills the shared type registry with the enumerations and records that sheets use, and copies
 * selected fields between rows of the level tables.
 */
#include "tools/sheets/sheet_records.h"

#include "framework/reflection/type_registry.h"
#include "game/data/chapter_config.h"
#include "game/data/game_mode.h"

using ZelkFramework::EnumValue;
using ZelkFramework::FieldKind;
using ZelkFramework::TypeRegistry;

// AnimName, Description, the percent fields, Id_2 and Mode keep what this row already held, so
// copying into a used row merges rather than replaces.
void LevelConfig2Item::Copy(const LevelConfig2Item& data) {
  Level = data.Level;
  Id = data.Id;
  LineLeng = data.LineLeng;
  MinLeng = data.MinLeng;
  Scale = data.Scale;
}

void LevelConfig2ItemDraw::Copy(const LevelConfig2ItemDraw& data) {
  Level = data.Level;
  Id = data.Id;
  LineLeng = data.LineLeng;
  MinPercent = data.MinPercent;
  MaxPercent = data.MaxPercent;
}

void RegisterSheetRecords() {
  auto& registry = TypeRegistry::Instance();
  std::vector<EnumValue> modes;
  // A mode's value is its position in kGameModeNames, so the third name gets 2; reordering the
  // names changes what they map to.
  for (int i = 0; i < kGameModeCount; ++i)
    modes.push_back({std::string(kGameModeNames[static_cast<size_t>(i)]), i});
  registry.RegisterEnum<GameMode>("GameMode", modes);
  registry.RegisterEnum<NameMode>(
      "NameMode", {{"OtherMode", 0}, {"NewGame", 1}, {"Recommend", 2}, {"Story", 3}});
  registry.RegisterEnum<UnlockType>("UnlockType", {{"None", 0}, {"Coin", 1}, {"Ads", 2}});

  auto& chapter = registry.RegisterRecord<ChapterConfigItem>("ChapterConfigItem");
  for (const char* icons : {"SmallIconArray", "HorizontalIconArray", "VerticalIconArray"})
    chapter.SetKind(icons, FieldKind::SpriteArray);
  registry.RegisterRecord<SheetInfo>("SheetInfo");
  // The icon member is a plain std::string, so its sprite kind has to be set here.
  registry.RegisterRecord<FloorSheet>("FloorSheet").SetKind("icon", FieldKind::Sprite);
  registry.RegisterRecord<LevelConfig2Item>("LevelConfig2Item");
}
