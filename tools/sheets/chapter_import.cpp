/*
 * Converts a chapter sheet into the JSON files of the pack, one per game mode, plus an optional
 * list of all chapters. ImportChapters fills records from the table, refuses repeated names and
 * modes without chapters, then builds the file texts in memory. It writes nothing to disk: the
 * caller gets the files to write, or an error.
 */
#include <fmt/format.h>

#include <map>

#include "game/data/chapter_config.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_records.h"

namespace fs = std::filesystem;

namespace {

// The shipped layout: the hash is left out, since it is computed from the name at load.
engine::json::Json ChapterFileJson(const std::vector<ChapterConfigItem>& chapters) {
  ChapterConfig config;
  config.Chapters = chapters;
  auto json = engine::json::Write(config);
  for (auto& chapter : json["Chapters"]) chapter.erase("ChapterHash");
  return json;
}

// Builds the summary stored with a file entry, such as "1 chapter" or "3 chapters"; zero takes the
// plural.
std::string Count(size_t n, const char* one, const char* many) {
  return fmt::format("{} {}", n, n == 1 ? one : many);
}

// Compares path components, not text, so a sibling folder whose name merely starts the same is
// outside. For folder /p/ChaptersV2, the file /p/ChaptersV2/all.json gives "all.json" and is
// inside, while /p/all.json gives "../all.json" and is not. The folder itself gives "." and counts
// as inside.
bool IsInside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  // The weak form accepts a file that does not exist yet, as an output file may not.
  fs::path f = fs::weakly_canonical(fs::absolute(file), ec);
  fs::path d = fs::weakly_canonical(fs::absolute(folder), ec);
  auto rel = f.lexically_relative(d);
  return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

SheetResult<PackFiles> ImportChapters(const Table& table, const SheetContext& context,
                                      const fs::path& assetsDir,
                                      const std::optional<fs::path>& allFile) {
  // Registration comes before the fill because converting an enum cell fails when its type is not
  // in the registry.
  RegisterSheetRecords();
  SheetResult<PackFiles> result;
  auto filled = FillData2<ChapterConfigItem>(table, context);
  result.warnings = std::move(filled.warnings);
  if (!filled.ok()) {
    result.error = std::move(filled.error);
    return result;
  }
  const auto& chapters = filled.value;

  // The catalogue keys progress by name: two chapters of one name would share it.
  std::map<std::string, size_t> names;
  for (size_t k = 0; k < chapters.size(); ++k) {
    // On a repeat, emplace keeps the first index. If chapters 0 and 3 share a name, the error
    // points at table row 5 (3 + 2, counted from zero) and its text names row 3 (0 + 3, counted
    // from one).
    auto [it, fresh] = names.emplace(chapters[k].ChapterName, k);
    if (!fresh) {
      result.error = CellError(
          table, context.file, static_cast<int>(k + 2), "ChapterName",
          fmt::format("a second chapter of this name (the first is on row {})", it->second + 3));
      return result;
    }
  }

  const fs::path folder = assetsDir / "Data" / "ChaptersV2";
  PackFiles files;
  for (std::string_view modeName : kChapterFileModes) {
    std::vector<ChapterConfigItem> ofMode;
    for (const auto& c : chapters)
      if (GameModeName(c.Mode) == modeName) ofMode.push_back(c);
    // The catalogue needs every mode's file to hold a chapter.
    if (ofMode.empty()) {
      // The problem belongs to no single cell, hence -1 for both row and column.
      result.error = SheetError{context.file,
                                -1,
                                -1,
                                "",
                                "",
                                fmt::format("no row has Mode {}: ChapterConfig{}.json would be "
                                            "empty",
                                            modeName, modeName)};
      return result;
    }
    files.push_back({folder / fmt::format("ChapterConfig{}.json", modeName),
                     PackJsonText(ChapterFileJson(ofMode)),
                     Count(ofMode.size(), "chapter", "chapters")});
  }
  if (allFile) {
    if (IsInside(*allFile, folder)) {
      result.error = SheetError{context.file,
                                -1,
                                -1,
                                "",
                                "",
                                fmt::format("--all {}: the catalogue reads every file of {}; "
                                            "put the list of all chapters elsewhere",
                                            allFile->string(), folder.string())};
      return result;
    }
    files.push_back({*allFile, PackJsonText(ChapterFileJson(chapters)),
                     Count(chapters.size(), "chapter", "chapters")});
  }
  // The list is handed over only here, so the error returns above never carry a partial set of
  // files.
  result.value = std::move(files);
  return result;
}
