/*
 * Replaces one mode's level list in the mode table with the Ids of a sheet. The mode's name is
 * resolved to its number first, then each Id is checked while the new list is built, and only then
 * is the JSON file read and the entry with that number changed in memory. The first problem ends
 * the import with an error and no file.
 */
#include <fmt/format.h>

#include "game/data/game_mode.h"
#include "game/data/levels/level_asset.h"
#include "game/data/mode_info.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_records.h"

namespace fs = std::filesystem;

// Separators and ".." are refused anywhere in the name, so "Draw/a" fails even though its prefix
// is a known one.
bool IsLoadableLevelName(std::string_view name) {
  if (!LevelKindOf(name)) return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

SheetResult<PackFiles> ImportModeLevels(const Table& table, const SheetContext& context,
                                        const fs::path& assetsDir, std::string_view modeName) {
  RegisterSheetRecords();
  SheetResult<PackFiles> result;
  // Sets the error for the sheet as a whole and returns a copy of the result, warnings included,
  // so callers can return it directly.
  auto sheetError = [&](std::string reason) {
    result.error = SheetError{context.file, -1, -1, "", "", std::move(reason)};
    return result;
  };
  // The JSON identifies modes by number, so the name is needed only to find that number and for
  // messages.
  int mode = -1;
  for (int m = 0; m < kGameModeCount; ++m)
    if (GameModeName(static_cast<GameMode>(m)) == modeName) mode = m;
  if (mode < 0) return sheetError(fmt::format("{} is not a mode", modeName));

  auto filled = FillData2<SheetInfo>(table, context);
  result.warnings = std::move(filled.warnings);
  if (!filled.ok()) {
    result.error = std::move(filled.error);
    return result;
  }
  // Without this a sheet with no records would replace the mode's list with an empty one.
  if (filled.value.empty())
    return sheetError(fmt::format("no level rows: {} would have no levels", modeName));
  engine::json::Json levels = engine::json::Json::array();
  for (size_t k = 0; k < filled.value.size(); ++k) {
    const std::string& id = filled.value[k].Id;
    if (!IsLoadableLevelName(id)) {
      result.error = CellError(table, context.file, static_cast<int>(k + 2), "Id",
                               "not a level name the game can load (Erase..., Draw..., Word... "
                               "or Xray..., with no folder)");
      return result;
    }
    levels.push_back(engine::json::Write(ModeLevelInfoItem{id}));
  }

  const fs::path file = assetsDir / "Data" / "ModeInfo.json";
  std::string error;
  auto modeInfo = ReadJsonFile(file, error);
  if (!modeInfo) return sheetError(error);
  // Only the mode's level list changes; every other value stays as it is written.
  engine::json::Json* item = nullptr;
  if (auto modes = modeInfo->find("modes"); modes != modeInfo->end() && modes->is_array())
    for (auto& m : *modes) {
      auto it = m.is_object() ? m.find("mode") : m.end();
      // The type is tested before get, so an entry whose "mode" is text is passed over. The first
      // match wins.
      if (it != m.end() && it->is_number_integer() && it->get<int64_t>() == mode) {
        item = &m;
        break;
      }
    }
  if (!item) return sheetError(fmt::format("{} has no entry for {}", file.string(), modeName));
  (*item)["levels"] = std::move(levels);
  result.value.push_back({file, PackJsonText(*modeInfo),
                          fmt::format("{} levels of {}", filled.value.size(), modeName)});
  return result;
}
