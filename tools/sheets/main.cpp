// doodlewit-sheets: imports the authoring sheets (CSV files, or tabs of the spreadsheet
// service) into the content pack, and exports the pack's content as sheets. Nothing is written
// unless the whole import succeeded; exits 1 on any error, naming the cell at fault.
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/platform/platform.h"
#include "framework/utility/spreadsheet_fetch.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sheet_source.h"
#include "tools/sheets/sprite_index.h"

namespace fs = std::filesystem;

namespace {

// Under the current folder as a relative path ("assets/Data/ModeInfo.json"), else in full.
std::string Shown(const fs::path& path) {
  // With /work as the current folder, /work/assets/a.json gives "assets/a.json", while
  // /other/a.json gives a relative path starting with ".." and is shown in full. The comparison is
  // by text alone, so the file need not exist.
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  fs::path rel = absolute.lexically_relative(fs::current_path(ec));
  if (rel.empty() || *rel.begin() == "..") return absolute.lexically_normal().string();
  return rel.string();
}

// Turns a result into output and the exit code. Warnings are printed first, even when an error
// follows, and go to stderr with the errors; only the "wrote" lines go to stdout.
int Report(const SheetResult<PackFiles>& result) {
  for (const auto& w : result.warnings) fmt::print(stderr, "warning: {}\n", w);
  if (result.error) {
    fmt::print(stderr, "error: {}\n", result.error->ToString());
    fmt::print(stderr, "nothing was written\n");
    return 1;
  }
  std::string error;
  bool ok = WritePackFiles(result.value, error, [](const PackFile& file) {
    fmt::print("wrote {}: {}\n", Shown(file.path), file.summary);
  });
  // Does not say that nothing was written, because files renamed before the failing one are
  // already in place.
  if (!ok) {
    fmt::print(stderr, "error: {}\n", error);
    return 1;
  }
  return 0;
}

// SHEET, or --doc, --tab and --host together.
void AddSource(CLI::App* command, SheetSource& source) {
  // None of these is marked required, since CLI11 would then demand both forms at once;
  // SourceProblem checks the combination after parsing.
  command->add_option("SHEET", source.csvPath, "the sheet as a CSV file");
  command->add_option("--doc", source.docId, "the spreadsheet document's id (instead of SHEET)");
  command->add_option("--tab", source.tabId, "the tab's id (gid)");
  command->add_option("--host", source.host, "the spreadsheet service, as http(s)://host");
}

// Gives the message for a bad combination, or none when exactly one form is complete. With --doc
// alone, `download` is true and csvPath is empty, so the first two tests pass and the third
// reports the missing options.
std::optional<std::string> SourceProblem(const SheetSource& source) {
  bool download = !source.docId.empty() || !source.tabId.empty() || !source.host.empty();
  if (!source.csvPath.empty() && download) return "give SHEET or --doc/--tab/--host, not both";
  if (source.csvPath.empty() && !download) return "give SHEET or --doc/--tab/--host";
  if (download && (source.docId.empty() || source.tabId.empty() || source.host.empty()))
    return "a download needs --doc, --tab and --host";
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "Imports the authoring sheets into the content pack and exports the pack as sheets."};
  // Exactly one subcommand is parsed, which lets the last line of main stand for level-table
  // without a test.
  cli.require_subcommand(1);
  fs::path assets;
  cli.add_option("--assets", assets, "the content pack's folder (default: the game's own)");

  // One source serves all subcommands that take a sheet; as only one of them runs, their options
  // cannot mix.
  SheetSource source;
  auto* chapters = cli.add_subcommand("chapters", "chapter files of every mode (Data/ChaptersV2)");
  AddSource(chapters, source);
  std::string allFile;
  chapters->add_option("--all", allFile, "also write the list of every chapter to this file");

  auto* modes = cli.add_subcommand("modes", "a mode's level list in Data/ModeInfo.json");
  std::string modeName;
  // Added before AddSource because CLI11 fills positionals in the order they were added: "modes
  // Draw draw.csv" is MODE, then SHEET.
  modes->add_option("MODE", modeName, "the mode (Draw, Erase, ...)")->required();
  AddSource(modes, source);

  auto* floors = cli.add_subcommand("floors",
                                    "every floor's items and characters "
                                    "(Data/FloorConfigs.json)");
  AddSource(floors, source);

  auto* levelTable = cli.add_subcommand("level-table", "the older level table");
  AddSource(levelTable, source);
  fs::path outFile, updateFrom;
  bool byHeader = false;
  levelTable->add_option("--out", outFile, "the level table's file")->required();
  levelTable->add_flag("--by-header", byHeader,
                       "read the columns Level, ImgName, LineLeng, MinLeng, Scale");
  // Switches level-table from importing a sheet to updating from another table; --out names the
  // file to change in both cases.
  levelTable->add_option("--update-from", updateFrom,
                         "take Level, Id, LineLeng, MinLeng, Scale from this table instead");

  auto* openSheet = cli.add_subcommand("open-sheet", "print a sheet's edit address");
  bool open = false;
  // Bound to the shared source but required here, as the address cannot be built without all
  // three; there is no SHEET form for this command.
  openSheet->add_option("--doc", source.docId, "the document's id")->required();
  openSheet->add_option("--tab", source.tabId, "the tab's id (gid)")->required();
  openSheet->add_option("--host", source.host, "the spreadsheet service")->required();
  openSheet->add_flag("--open", open, "also open it in the browser");

  auto* exportSheets = cli.add_subcommand("export",
                                          "the pack's chapters, mode lists and floors "
                                          "as sheets");
  fs::path outDir = ".";
  exportSheets->add_option("--out", outDir, "the folder for the sheets (default: here)");

  // Returns from main by itself on --help or a parse error, so the lines below see only valid
  // arguments.
  CLI11_PARSE(cli, argc, argv);

  // Problems reach the author through this tool's own lines, not the game's log.
  spdlog::set_level(spdlog::level::off);
  if (assets.empty()) assets = engine::Platform::AssetsFolder();

  // Commands that need no sheet are handled first, before SourceProblem would reject them for not
  // naming one.
  if (openSheet->parsed()) {
    std::string url = ZelkFramework::SpreadsheetEditUrl(source.host, source.docId, source.tabId);
    fmt::print("{}\n", url);
    // The address is printed before the browser is tried, so the author has it even when opening
    // fails.
    if (open && !engine::Platform::OpenURL(url)) {
      fmt::print(stderr, "error: cannot open {}\n", url);
      return 1;
    }
    return 0;
  }
  if (exportSheets->parsed()) return Report(ExportSheets(assets, outDir));

  // Must also precede SourceProblem: an update has no sheet, and naming one as well is refused
  // rather than ignored.
  if (levelTable->parsed() && !updateFrom.empty()) {
    if (!source.csvPath.empty() || !source.docId.empty() || !source.tabId.empty() ||
        !source.host.empty()) {
      fmt::print(stderr, "error: --update-from takes no sheet\n");
      return 1;
    }
    return Report(UpdateLevelTable(outFile, updateFrom));
  }
  if (auto problem = SourceProblem(source)) {
    fmt::print(stderr, "error: {}\n", *problem);
    return 1;
  }

  // Loaded once here, so that every import below works on the same kind of table whether it came
  // from a file or a download.
  auto table = LoadSheet(source);
  if (!table.ok()) {
    fmt::print(stderr, "error: {}\nnothing was written\n", table.error->ToString());
    return 1;
  }
  // The context keeps a pointer to this index, so it must live until the import returns.
  const SpriteIndex sprites = SpriteIndex::Scan(assets);
  const SheetContext context{source.Name(), &sprites};
  // An --all that was not given stays empty and is passed on as no file, which leaves the full
  // list out.
  if (chapters->parsed())
    return Report(
        ImportChapters(table.value, context, assets,
                       allFile.empty() ? std::nullopt : std::optional<fs::path>(allFile)));
  if (modes->parsed()) return Report(ImportModeLevels(table.value, context, assets, modeName));
  if (floors->parsed()) return Report(ImportFloors(table.value, context, assets));
  return Report(ImportLevelTable(table.value, context, outFile, byHeader));
}
