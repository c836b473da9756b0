/*
 * Rebuilds each floor's item and character lists in the floor configuration from a sheet with one
 * row per floor object. The sheet becomes typed rows first; then the existing JSON is read, rows
 * are sorted into per-floor buckets in sheet order, and the buckets replace the lists in the
 * parsed document. Errors return early with no file in the result, so the caller gets either the
 * complete new text or nothing to write.
 */
#include <fmt/format.h>

#include "framework/utility/number_text.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_records.h"

namespace fs = std::filesystem;

namespace {

// "0.5,2" -> {0.5, 2}; "" -> {}.
bool ParseMoveRange(std::string_view text, std::vector<float>& out) {
  // Cleared first, so a blank cell gives an empty range whatever the caller passed in.
  out.clear();
  if (ZelkFramework::TrimSpaces(text).empty()) return true;
  size_t start = 0;
  // For "0.5,2" the first comma is at 3, so "0.5" is parsed and start becomes 4; no further comma
  // is found, substr clamps the huge length to the end, and "2" is the last piece.
  for (;;) {
    size_t comma = text.find(',', start);
    double v = 0;
    if (!ZelkFramework::TryParseDouble(text.substr(start, comma - start), v)) return false;
    out.push_back(static_cast<float>(v));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// The range comes in separately because the sheet row holds it as text and parsing it can fail;
// the other fields are carried over unchanged.
FloorItemConfig ItemOf(const FloorSheet& row, std::vector<float> moveRang) {
  FloorItemConfig item;
  item.id = row.itemId;
  item.price = row.price;
  item.unlockType = row.unlockType;
  item.spriteIcon = row.icon;
  item.objectName = row.itemName;
  item.anims = row.anims;
  item.awayRun = row.awayRun;
  item.moveRang = std::move(moveRang);
  item.name = row.name;
  item.isCharacter = row.isCharacter;
  item.inCome = row.inCome;
  item.appearIndex = row.appearIndex;
  item.isSeparate = row.isSeparate;
  return item;
}

}  // namespace

SheetResult<PackFiles> ImportFloors(const Table& table, const SheetContext& context,
                                    const fs::path& assetsDir) {
  // Must come before FillData2, which looks FloorSheet up in the type registry and fails when it
  // is not there.
  RegisterSheetRecords();
  SheetResult<PackFiles> result;
  auto filled = FillData2<FloorSheet>(table, context);
  result.warnings = std::move(filled.warnings);
  if (!filled.ok()) {
    result.error = std::move(filled.error);
    return result;
  }
  const fs::path file = assetsDir / "Data" / "FloorConfigs.json";
  std::string error;
  auto config = ReadJsonFile(file, error);
  // The default iterator is only a placeholder: the test below checks config first and never
  // compares it.
  auto floors = config ? config->find("floors") : engine::json::Json::iterator{};
  if (!config || floors == config->end() || !floors->is_array()) {
    result.error = SheetError{
        context.file, -1, -1, "", "", error.empty() ? file.string() + " has no floor list" : error};
    return result;
  }

  const size_t floorCount = floors->size();
  std::vector<engine::json::Json> items(floorCount, engine::json::Json::array());
  std::vector<engine::json::Json> characters(floorCount, engine::json::Json::array());
  size_t itemCount = 0, characterCount = 0;
  for (size_t k = 0; k < filled.value.size(); ++k) {
    const FloorSheet& row = filled.value[k];
    // Records start at table row 2, so record 0 is reported at row 2.
    const int tableRow = static_cast<int>(k + 2);
    // floorId indexes the buckets below, so it must be within the floors the file already has; the
    // sheet cannot add a floor.
    if (row.floorId < 0 || static_cast<size_t>(row.floorId) >= floorCount) {
      result.error = CellError(table, context.file, tableRow, "floorId",
                               fmt::format("the floor configuration has floors 0 to {}",
                                           static_cast<int>(floorCount) - 1));
      return result;
    }
    std::vector<float> moveRang;
    if (!ParseMoveRange(row.moveRang, moveRang)) {
      result.error = CellError(table, context.file, tableRow, "moveRang",
                               "not numbers separated by commas (\"0.5,2\")");
      return result;
    }
    auto json = engine::json::Write(ItemOf(row, std::move(moveRang)));
    if (row.isCharacter) {
      characters[static_cast<size_t>(row.floorId)].push_back(std::move(json));
      ++characterCount;
    } else {
      items[static_cast<size_t>(row.floorId)].push_back(std::move(json));
      ++itemCount;
    }
  }
  // Every floor is rebuilt from the sheet; the floors' own values stay as they are written.
  for (size_t f = 0; f < floorCount; ++f) {
    auto& floor = (*floors)[f];
    // An entry that is not an object has no named values to set and is left as it is.
    if (!floor.is_object()) continue;
    floor["items"] = std::move(items[f]);
    floor["characters"] = std::move(characters[f]);
  }
  result.value.push_back(
      {file, PackJsonText(*config),
       fmt::format("{} floors, {} items, {} characters", floorCount, itemCount, characterCount)});
  return result;
}
