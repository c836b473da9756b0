/*
 * Checks that sheets and the shipped pack agree in both directions. The first test exports the
 * shipped assets to CSV, imports those sheets into a temporary copy of the pack, compares the
 * resulting JSON with the shipped JSON and runs the validator on the copy. The second test runs
 * the sheet command as a separate process, once with the sample and once with a broken sheet that
 * must leave the pack unchanged. The source assets are only read; ShippedPack holds the copy that
 * the imports write to.
 */
#include <gtest/gtest.h>

#include "game/data/game_mode.h"
#include "tests/tools/sheets/sheets_test_support.h"
#include "tools/sheets/imports.h"
#include "tools/sheets/sprite_index.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Json;

const fs::path kSource = DOODLEWIT_SOURCE_DIR;
const fs::path kTools = fs::path(DOODLEWIT_BINARY_DIR) / "tools";

// The redirection merges error text into the captured output, so one string holds whatever the
// tool prints on either stream.
engine::testing::CommandResult RunCommand(const std::string& command) {
  return engine::testing::RunCommand(command + " 2>&1");
}

// A file that does not parse marks the test as failed but returns a null Json, so the caller
// carries on. A fatal ASSERT cannot be used in a function that returns a value.
Json ParsedFile(const fs::path& file) {
  std::string error;
  auto json = ReadJsonFile(file, error);
  EXPECT_TRUE(json) << error;
  return json ? *json : Json();
}

// The shipped pack in a temporary folder. Sprites the pack names but has not drawn yet get an
// empty stand-in there, so that the import can resolve every name the export wrote.
class ShippedPack {
 public:
  ShippedPack() {
    fs::copy(kSource / "assets", path(), fs::copy_options::recursive);
    SpriteIndex index = SpriteIndex::Scan(path());
    std::vector<std::string> paths;
    for (const auto& file : fs::directory_iterator(path() / "Data/ChaptersV2")) {
      Json json = ParsedFile(file.path());
      for (const auto& c : json["Chapters"])
        for (const char* icons : {"SmallIconArray", "HorizontalIconArray", "VerticalIconArray"})
          for (const auto& p : c[icons]) paths.push_back(p.get<std::string>());
    }
    const Json floors = ParsedFile(path() / "Data/FloorConfigs.json");
    for (const auto& floor : floors["floors"]) {
      paths.push_back(floor["icon"].get<std::string>());
      for (const char* list : {"items", "characters"})
        for (const auto& o : floor[list]) paths.push_back(o["spriteIcon"].get<std::string>());
    }
    for (const auto& p : paths) {
      std::string found, reason;
      if (index.Resolve(SpriteIndex::NameOf(p), found, reason)) continue;
      fs::create_directories((path() / p).parent_path());
      std::string error;
      WritePackFiles({{path() / (p + ".svg"),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1\" height=\"1\"/>", ""}},
                     error);
      // The scan ran before this file existed. Adding the path lets a later repeat of it in the
      // list resolve instead of being written again.
      index.Add(p);
    }
  }
  fs::path path() const { return dir_.path() / "assets"; }

 private:
  engine::testing::TempDir dir_;
};

TEST(SheetRoundTrip, ExportThenImportGivesTheShippedContentAndAValidPack) {
  ShippedPack pack;
  engine::testing::TempDir sheets;
  auto exported = ExportSheets(kSource / "assets", sheets.path());
  ASSERT_TRUE(exported.ok()) << exported.error->ToString();
  std::string error;
  ASSERT_TRUE(WritePackFiles(exported.value, error)) << error;

  const SpriteIndex sprites = SpriteIndex::Scan(pack.path());
  // Reads one exported sheet, converts it with the given importer and writes the result into the
  // pack before the next sheet starts. A failed ASSERT in here leaves only the lambda, so the
  // remaining sheets are still tried.
  auto importSheet = [&](const char* name, auto import) {
    SheetContext context{name, &sprites};
    std::string text;
    ASSERT_TRUE(ReadTextFile(sheets.path() / name, text, error)) << error;
    SheetResult<PackFiles> result = import(ReadGoogleSheet::GetTable(text), context);
    ASSERT_TRUE(result.ok()) << result.error->ToString();
    ASSERT_TRUE(WritePackFiles(result.value, error)) << error;
  };
  importSheet("chapters.csv", [&](const Table& t, const SheetContext& c) {
    return ImportChapters(t, c, pack.path(), std::nullopt);
  });
  const Json modeInfo = ParsedFile(kSource / "assets/Data/ModeInfo.json");
  for (const auto& mode : modeInfo["modes"]) {
    std::string modeName(GameModeName(static_cast<GameMode>(mode["mode"].get<int>())));
    // The temporary file name lives until importSheet returns, so the pointer from c_str() stays
    // valid for the whole import.
    importSheet(("modes-" + modeName + ".csv").c_str(), [&](const Table& t, const SheetContext& c) {
      return ImportModeLevels(t, c, pack.path(), modeName);
    });
  }
  importSheet("floors.csv", [&](const Table& t, const SheetContext& c) {
    return ImportFloors(t, c, pack.path());
  });

  // Parsed values are compared rather than file text, so differences in whitespace do not count.
  for (const auto& file : fs::directory_iterator(kSource / "assets/Data/ChaptersV2"))
    EXPECT_EQ(ParsedFile(pack.path() / "Data/ChaptersV2" / file.path().filename()),
              ParsedFile(file.path()))
        << file.path().filename();
  for (const char* file : {"Data/ModeInfo.json", "Data/FloorConfigs.json"})
    EXPECT_EQ(ParsedFile(pack.path() / file), ParsedFile(kSource / "assets" / file)) << file;

  auto validate = RunCommand((kTools / "doodlewit-validate").string() + " --quiet --assets " +
                             pack.path().string());
  EXPECT_EQ(validate.exitCode, 0) << validate.output;
}

TEST(SheetRoundTrip, TheCommandImportsTheSampleAndRefusesABrokenSheet) {
  ShippedPack pack;
  const std::string tool =
      (kTools / "doodlewit-sheets").string() + " --assets " + pack.path().string();
  auto ok =
      RunCommand(tool + " chapters " + (kSource / "tools/sheets/samples/chapters.csv").string());
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  // The expected text stops after the colon because the count that follows depends on the sample.
  for (std::string_view mode : kChapterFileModes)
    EXPECT_NE(ok.output.find("wrote " + (pack.path() / "Data/ChaptersV2").string() +
                             "/ChapterConfig" + std::string(mode) + ".json: "),
              std::string::npos)
        << ok.output;

  engine::testing::TempDir dir;
  // Only the first matching cell changes, which leaves a sheet with a single bad Mode value.
  std::string sample = sheetstest::Replaced(
      [] {
        std::string text, error;
        ReadTextFile(kSource / "tools/sheets/samples/chapters.csv", text, error);
        return text;
      }(),
      ",Draw,", ",Drawing,");
  std::string error;
  ASSERT_TRUE(WritePackFiles({{dir.path() / "broken.csv", sample, ""}}, error));
  // Taken after the successful import, which may itself have changed the pack, so the comparison
  // covers the broken run alone.
  const auto before = sheetstest::Snapshot(pack.path());
  auto broken = RunCommand(tool + " chapters " + (dir.path() / "broken.csv").string());
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("(Mode), cell \"Drawing\": not a GameMode"), std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find("nothing was written"), std::string::npos);
  EXPECT_EQ(sheetstest::Snapshot(pack.path()), before);
}

}  // namespace
