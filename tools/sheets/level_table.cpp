/*
 * Builds new text for the older level table, either from a sheet or from another level table. A
 * sheet import replaces the whole entry list, reading rows through the record registry or through
 * five fixed columns, while an update copies values entry by entry into the table that is there.
 * Both paths start from the asset read from disk and end in the same serialisation, and both
 * return the file to the caller rather than writing it.
 */
#include <fmt/format.h>

#include <tuple>
#include <utility>

#include "framework/utility/number_text.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_records.h"

namespace fs = std::filesystem;

namespace {

// The asset at `file` when there is one, so that an import keeps its other values.
bool ReadLevelTable(const fs::path& file, bool mustExist, LevelConfig2& out, std::string& error) {
  // With mustExist false a missing file counts as success and leaves `out` at its defaults, so a
  // first import can create the table.
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    if (mustExist) error = fmt::format("{} does not exist", file.string());
    return !mustExist;
  }
  auto json = ReadJsonFile(file, error);
  if (!json) return false;
  if (!engine::json::Read(*json, out)) {
    error = fmt::format("{} is not a level table", file.string());
    return false;
  }
  return true;
}

// Shared by import and update, so both give the same layout and the same summary.
PackFile LevelTableFile(const fs::path& file, const LevelConfig2& table) {
  return {file, PackJsonText(engine::json::Write(table)),
          fmt::format("{} levels", table.dataArray.size())};
}

// The five columns of the fixed mapping. A header the sheet lacks is no column at all (it
// would otherwise read column 0 under another name).
SheetResult<std::vector<LevelConfig2Item>> ReadByHeader(const Table& table,
                                                        const SheetContext& context) {
  SheetResult<std::vector<LevelConfig2Item>> result;
  // A missing header gives -1, which cellAt turns into an empty text; the field then keeps its
  // default and the author gets a warning instead of an error.
  const int level = ColumnOf(table, "Level"), imgName = ColumnOf(table, "ImgName"),
            lineLeng = ColumnOf(table, "LineLeng"), minLeng = ColumnOf(table, "MinLeng"),
            scale = ColumnOf(table, "Scale");
  for (const char* header : {"Level", "ImgName", "LineLeng", "MinLeng", "Scale"})
    if (ColumnOf(table, header) < 0)
      result.warnings.push_back(fmt::format("{} has no column {}", context.file, header));
  // Unlike FillData2, this reads through to the last row: an empty first cell does not end the
  // sheet, and a row with all five cells empty is skipped.
  for (size_t row = 2; row < table.size(); ++row) {
    auto cellAt = [&](int column) -> std::string {
      if (column < 0) return {};
      std::string cell = table[row][static_cast<size_t>(column)];
      // Carriage returns would otherwise make a blank cell look filled and get into the level's
      // Id.
      std::erase(cell, '\r');
      return cell;
    };
    LevelConfig2Item item;
    bool any = false;
    // Quotes the cell as the table holds it. Callers reach this only after a non-empty cellAt, so
    // `column` is never -1 here.
    auto fail = [&](int column, const char* header, const char* reason) {
      result.error = SheetError{context.file,
                                static_cast<int>(row),
                                column,
                                header,
                                table[row][static_cast<size_t>(column)],
                                reason};
    };
    if (std::string c = cellAt(level); !c.empty()) {
      int64_t v = 0;
      // Parsing is done in 64 bits, so 3000000000 parses but is refused by the range check instead
      // of wrapping in the cast.
      if (!ZelkFramework::TryParseInt(c, v) || !std::in_range<int32_t>(v)) {
        fail(level, "Level", "not a whole number");
        return result;
      }
      item.Level = static_cast<int32_t>(v);
      any = true;
    }
    // The ImgName column fills the Id field; the two names differ only in this mapping.
    if (std::string c = cellAt(imgName); !c.empty()) {
      item.Id = c;
      any = true;
    }
    // The pointers lead into this row's `item`, so the table is built anew for each row.
    const std::tuple<int, const char*, float*> reals[] = {{lineLeng, "LineLeng", &item.LineLeng},
                                                          {minLeng, "MinLeng", &item.MinLeng},
                                                          {scale, "Scale", &item.Scale}};
    for (auto [column, header, field] : reals) {
      std::string c = cellAt(column);
      if (c.empty()) continue;
      double v = 0;
      if (!ZelkFramework::TryParseDouble(c, v)) {
        fail(column, header, "not a number (use a \".\" for the decimal point)");
        return result;
      }
      *field = static_cast<float>(v);
      any = true;
    }
    // `any` is set by a filled cell, not by its value, so a row holding only "0" is still kept.
    if (any) result.value.push_back(std::move(item));
  }
  return result;
}

}  // namespace

SheetResult<PackFiles> ImportLevelTable(const Table& table, const SheetContext& context,
                                        const fs::path& outFile, bool byHeader) {
  RegisterSheetRecords();
  SheetResult<PackFiles> result;
  LevelConfig2 asset;
  std::string error;
  // Read before the rows, so a damaged existing table stops the import instead of being replaced.
  if (!ReadLevelTable(outFile, false, asset, error)) {
    result.error = SheetError{context.file, -1, -1, "", "", error};
    return result;
  }
  auto rows = byHeader ? ReadByHeader(table, context) : FillData2<LevelConfig2Item>(table, context);
  result.warnings = std::move(rows.warnings);
  if (!rows.ok()) {
    result.error = std::move(rows.error);
    return result;
  }
  // Only the entry list is replaced; the asset's other values come from the file read above.
  asset.dataArray = std::move(rows.value);
  result.value.push_back(LevelTableFile(outFile, asset));
  return result;
}

SheetResult<PackFiles> UpdateLevelTable(const fs::path& outFile, const fs::path& jsonFile) {
  SheetResult<PackFiles> result;
  LevelConfig2 asset, source;
  std::string error;
  // Here both tables must exist, since there is nothing to update or to copy from otherwise.
  if (!ReadLevelTable(outFile, true, asset, error) ||
      !ReadLevelTable(jsonFile, true, source, error)) {
    result.error = SheetError{jsonFile.string(), -1, -1, "", "", error};
    return result;
  }
  // Entries past the end of the other table keep their values.
  const size_t n = std::min(asset.dataArray.size(), source.dataArray.size());
  // Entries are paired by index, not by Id. With 5 entries in the asset and 3 in the source, 0 to
  // 2 are copied and 3 and 4 stay; extra source entries are ignored.
  for (size_t i = 0; i < n; ++i) asset.dataArray[i].Copy(source.dataArray[i]);
  if (source.dataArray.size() < asset.dataArray.size())
    result.warnings.push_back(fmt::format("{} has {} entries, {} has {}; the rest kept",
                                          jsonFile.string(), source.dataArray.size(),
                                          outFile.string(), asset.dataArray.size()));
  result.value.push_back(LevelTableFile(outFile, asset));
  return result;
}
