/*
 * Turns the pack's chapters, mode lists and floor configuration into CSV sheets that the imports
 * can read back. Each sheet is built by a writer that takes its columns from the registered record
 * type, puts a header row and a hint row first, and then adds one line per record. Chapters go
 * straight from the loaded configuration, while levels and floor objects are first copied into
 * sheet records. Sprite paths are shortened to names and checked against the sprite index, and
 * whatever would not import back becomes a warning. The files are returned together, and an error
 * on the way returns before the later sheets are built.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "game/data/chapter_config.h"
#include "game/data/floor_configs.h"
#include "game/data/mode_info.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_records.h"
#include "tools/sheets/sprite_index.h"

namespace fs = std::filesystem;
using ZelkFramework::FieldInfo;
using ZelkFramework::FieldKind;
using ZelkFramework::FieldValue;
using ZelkFramework::TypeInfo;
using ZelkFramework::TypeRegistry;

namespace {

// Quotes only when needed, doubling inner quotes: a"b becomes "a""b", while plain text passes
// through unchanged.
std::string CsvCell(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string FloatText(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? std::string(separator) : "") + parts[i];
  return out;
}

// What row 1 of a sheet says about a column; the import skips that row.
std::string KindHint(const FieldInfo& field) {
  switch (field.Kind) {
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::Integer:
      return "whole number";
    case FieldKind::Real:
      return "number";
    // An enum column shows its type's name, which tells the author whose value names to use; an
    // unregistered type falls back to "name".
    case FieldKind::Enum: {
      const TypeInfo* type = TypeRegistry::Instance().Find(field.FieldType);
      return type ? type->Name : "name";
    }
    case FieldKind::Vector3:
      return "(x, y, z)";
    case FieldKind::TextArray:
      return "texts separated by ;";
    case FieldKind::Sprite:
      return "sprite name";
    case FieldKind::SpriteArray:
      return "sprite names separated by ,";
    default:
      return "text";
  }
}

// Collects one sheet as text. It keeps references to the type, the sprite index and the warning
// list, so all three must outlive it, and warnings land directly in the caller's list.
class SheetWriter {
 public:
  SheetWriter(const TypeInfo& type, std::vector<std::string> columns, const SpriteIndex& sprites,
              std::vector<std::string>& warnings)
      : type_(type), columns_(std::move(columns)), sprites_(sprites), warnings_(warnings) {
    std::vector<std::string> header, hints;
    // Each column must be a field of the type, since the lookup is dereferenced without a test.
    // Columns takes its names from the type's own fields, and `first` has to be one of them too.
    for (const auto& name : columns_) {
      header.push_back(CsvCell(name));
      hints.push_back(CsvCell(KindHint(*type_.FindField(name))));
    }
    text_ = Join(header, ",") + "\n" + Join(hints, ",") + "\n";
  }

  // `record` must point to an object of type_, because the fields read it through an untyped
  // pointer. Cells follow the order of columns_, the same as the header.
  void Row(const void* record) {
    std::vector<std::string> cells;
    for (const auto& name : columns_)
      cells.push_back(CsvCell(Cell(*type_.FindField(name), record)));
    text_ += Join(cells, ",") + "\n";
    ++rows_;
  }

  const std::string& text() const { return text_; }
  size_t rows() const { return rows_; }

 private:
  std::string SpriteName(const std::string& path) {
    // The short name is what the import will have to work from, so it is resolved here at once. A
    // name that is unknown, or that leads to another path, gives a warning, but the cell is still
    // written.
    std::string name = SpriteIndex::NameOf(path), found, reason;
    if (!sprites_.Resolve(name, found, reason) || found != path)
      warnings_.push_back(fmt::format("sprite {} will not import as it stands: {}", path,
                                      found.empty() ? reason : "the name leads to " + found));
    return name;
  }

  std::string Cell(const FieldInfo& field, const void* record) {
    FieldValue v = field.GetValue(record);
    switch (field.Kind) {
      case FieldKind::Bool:
        return std::get<bool>(v) ? "true" : "false";
      case FieldKind::Integer:
        return std::to_string(std::get<int64_t>(v));
      case FieldKind::Real: {
        double d = std::get<double>(v);
        // The registry hands every real over as a double. A float field is narrowed again first,
        // so that its short form is written instead of the digits gained by widening.
        return field.FieldType == typeid(float) ? FloatText(static_cast<float>(d))
                                                : fmt::format("{}", d);
      }
      case FieldKind::Enum: {
        const TypeInfo* type = TypeRegistry::Instance().Find(field.FieldType);
        // A value without a registered name is written as its number, so nothing is lost from the
        // sheet.
        const auto* e = type ? type->FindEnum(std::get<int64_t>(v)) : nullptr;
        return e ? e->Name : std::to_string(std::get<int64_t>(v));
      }
      case FieldKind::Vector3: {
        auto p = std::get<engine::Vec3>(v);
        // The commas make CsvCell quote this cell, so the vector stays in one column.
        return fmt::format("({}, {}, {})", FloatText(p.x), FloatText(p.y), FloatText(p.z));
      }
      case FieldKind::TextArray:
        return Join(std::get<std::vector<std::string>>(v), ";");
      case FieldKind::Sprite:
        return SpriteName(std::get<std::string>(v));
      case FieldKind::SpriteArray: {
        // Each path is checked on its own, so one cell can add several warnings.
        std::vector<std::string> names;
        for (const auto& path : std::get<std::vector<std::string>>(v))
          names.push_back(SpriteName(path));
        return Join(names, ",");
      }
      case FieldKind::Text:
        return std::get<std::string>(v);
      // A kind with no text form gives an empty cell.
      default:
        return {};
    }
  }

  const TypeInfo& type_;
  std::vector<std::string> columns_;
  const SpriteIndex& sprites_;
  std::vector<std::string>& warnings_;
  std::string text_;
  size_t rows_ = 0;
};

// The record's fields with `first` moved to the front: a row ends at an empty first cell, so
// the first column must never be empty.
std::vector<std::string> Columns(const TypeInfo& type, std::string_view first,
                                 std::initializer_list<std::string_view> leftOut = {}) {
  // `first` is placed here and skipped in the loop, so it appears once; the other fields keep the
  // order of the type, less those in `leftOut`.
  std::vector<std::string> columns{std::string(first)};
  for (const auto& f : type.Fields)
    if (f.Name != first && std::find(leftOut.begin(), leftOut.end(), f.Name) == leftOut.end())
      columns.push_back(f.Name);
  return columns;
}

}  // namespace

SheetResult<PackFiles> ExportSheets(const fs::path& assetsDir, const fs::path& outDir) {
  // Needed before the lookups below, whose results are dereferenced at once.
  RegisterSheetRecords();
  SheetResult<PackFiles> result;
  auto& registry = TypeRegistry::Instance();
  const SpriteIndex sprites = SpriteIndex::Scan(assetsDir);
  // Returns a copy of the result with the error set, so a failing step can end the export in one
  // line.
  auto fail = [&](std::string reason) {
    result.error = SheetError{assetsDir.string(), -1, -1, "", "", std::move(reason)};
    return result;
  };
  std::string error;

  // Chapters, file by file in the order the catalogue reads them.
  SheetWriter chapters(*registry.Of<ChapterConfigItem>(),
                       Columns(*registry.Of<ChapterConfigItem>(), "ChapterName", {"ChapterHash"}),
                       sprites, result.warnings);
  std::vector<fs::path> chapterFiles;
  std::error_code ec;
  // The error_code form reports a missing folder through `ec` instead of throwing; the loop then
  // has nothing to visit and the test below catches it.
  for (const auto& entry : fs::directory_iterator(assetsDir / "Data" / "ChaptersV2", ec))
    if (entry.path().extension() == ".json") chapterFiles.push_back(entry.path());
  if (ec) return fail("cannot list Data/ChaptersV2: " + ec.message());
  // Directory order is unspecified, so sorting keeps the sheet the same from run to run.
  std::sort(chapterFiles.begin(), chapterFiles.end());
  for (const auto& file : chapterFiles) {
    auto json = ReadJsonFile(file, error);
    ChapterConfig config;
    // ReadJsonFile fills `error` when reading or parsing fails; when only the shape is wrong it
    // stays empty and the message is made here. Every failure returns at once, so `error` is still
    // empty for the next file.
    if (!json || !engine::json::Read(*json, config))
      return fail(error.empty() ? file.string() + " is not a chapter file" : error);
    for (const auto& c : config.Chapters) chapters.Row(&c);
  }
  result.value.push_back(
      {outDir / "chapters.csv", chapters.text(), fmt::format("{} chapters", chapters.rows())});

  // One level sheet per mode of the mode table.
  auto modeJson = ReadJsonFile(assetsDir / "Data" / "ModeInfo.json", error);
  ModeInfo modeInfo;
  if (!modeJson || !engine::json::Read(*modeJson, modeInfo))
    return fail(error.empty() ? "Data/ModeInfo.json is not a mode table" : error);
  for (const auto& item : modeInfo.modes) {
    SheetWriter levels(*registry.Of<SheetInfo>(), Columns(*registry.Of<SheetInfo>(), "levelName"),
                       sprites, result.warnings);
    for (const auto& level : item.levels) {
      // Both fields get the level's name, so the first column is filled whenever the level has a
      // name, and the row does not end the sheet early.
      SheetInfo row{level.levelName, level.levelName};
      levels.Row(&row);
    }
    result.value.push_back({outDir / fmt::format("modes-{}.csv", GameModeName(item.mode)),
                            levels.text(), fmt::format("{} levels", levels.rows())});
  }

  // Every floor object, floor by floor, items before characters.
  auto floorJson = ReadJsonFile(assetsDir / "Data" / "FloorConfigs.json", error);
  FloorConfigs floorConfigs;
  if (!floorJson || !engine::json::Read(*floorJson, floorConfigs))
    return fail(error.empty() ? "Data/FloorConfigs.json is not a floor configuration" : error);
  SheetWriter floors(*registry.Of<FloorSheet>(), Columns(*registry.Of<FloorSheet>(), "floorId"),
                     sprites, result.warnings);
  for (size_t f = 0; f < floorConfigs.floors.size(); ++f) {
    // Items and characters share one sheet; the isCharacter column is what sends each row back to
    // the right list on import.
    for (const auto* list : {&floorConfigs.floors[f].items, &floorConfigs.floors[f].characters})
      for (const auto& o : *list) {
        std::vector<std::string> range;
        // Undoes the import's parsing: {0.5, 2} becomes "0.5,2", which CsvCell then quotes because
        // of the comma.
        for (float r : o.moveRang) range.push_back(FloatText(r));
        // Filled by position, so this order must match the field order of FloorSheet. The floor's
        // index in the file serves as floorId, as the import expects.
        FloorSheet row{static_cast<int32_t>(f),
                       o.id,
                       o.objectName,
                       o.anims,
                       o.spriteIcon,
                       o.price,
                       o.unlockType,
                       o.awayRun,
                       Join(range, ","),
                       o.name,
                       o.isCharacter,
                       o.inCome,
                       o.appearIndex,
                       o.isSeparate};
        floors.Row(&row);
      }
  }
  result.value.push_back(
      {outDir / "floors.csv", floors.text(), fmt::format("{} floor objects", floors.rows())});
  // A sprite used by many cells is named once.
  std::vector<std::string> once;
  for (auto& w : result.warnings)
    if (std::find(once.begin(), once.end(), w) == once.end()) once.push_back(std::move(w));
  // Replaced only after the last row is written, because the writers add to this same list.
  result.warnings = std::move(once);
  return result;
}
