// The sheet imports and the export. Each import reads the whole sheet and builds every file
// it would change; nothing is written unless all of it succeeded.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/sheets/csv.h"
#include "tools/sheets/fill_data.h"
#include "tools/sheets/pack_files.h"
#include "tools/sheets/sheet_error.h"

// The chapter files, in the order the import writes them.
inline constexpr std::array<std::string_view, 10> kChapterFileModes = {
    "Draw", "Erase", "EraseMaster", "Hidden", "Move", "Story", "Tap", "WhoIs", "Word", "Xray"};

// Data/ChaptersV2/ChapterConfig<Mode>.json for every mode; with `allFile`, also the list of
// every chapter there (a file outside ChaptersV2, which the catalogue reads in full).
SheetResult<PackFiles> ImportChapters(const Table& table, const SheetContext& context,
                                      const std::filesystem::path& assetsDir,
                                      const std::optional<std::filesystem::path>& allFile);

// Data/ModeInfo.json with the levels of `modeName` taken from the sheet's Id column.
SheetResult<PackFiles> ImportModeLevels(const Table& table, const SheetContext& context,
                                        const std::filesystem::path& assetsDir,
                                        std::string_view modeName);

// Data/FloorConfigs.json with every floor's items and characters taken from the sheet.
SheetResult<PackFiles> ImportFloors(const Table& table, const SheetContext& context,
                                    const std::filesystem::path& assetsDir);

// The older level table at `outFile`, by field name or by the fixed header mapping (the rest
// of an existing asset kept).
SheetResult<PackFiles> ImportLevelTable(const Table& table, const SheetContext& context,
                                        const std::filesystem::path& outFile, bool byHeader);
// The level table at `outFile` with Level, Id, LineLeng, MinLeng and Scale of each entry
// taken from the entry at the same index of the table in `jsonFile`.
SheetResult<PackFiles> UpdateLevelTable(const std::filesystem::path& outFile,
                                        const std::filesystem::path& jsonFile);

// The shipped chapters, mode lists and floors as sheets in the imports' columns:
// chapters.csv, modes-<Mode>.csv, floors.csv in `outDir`.
SheetResult<PackFiles> ExportSheets(const std::filesystem::path& assetsDir,
                                    const std::filesystem::path& outDir);

// True for a name the game can load a level by: a known kind prefix, no folder parts.
bool IsLoadableLevelName(std::string_view name);
