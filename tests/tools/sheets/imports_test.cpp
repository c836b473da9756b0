/*
 * Runs the sheet importers on a copy of the pack and reads the JSON they produce back into
 * records. An importer takes a parsed table and a context, which names the sheet for error
 * messages and supplies the sprite index. It returns either an error or the files to write, which
 * Write() hands to WritePackFiles, so a test must call Write() before it reads a record back. The
 * pack copy and the index belong to the fixture and last for one test.
 */
#include "tools/sheets/imports.h"

#include <gtest/gtest.h>

#include "game/data/chapter_config.h"
#include "game/data/floor_configs.h"
#include "game/data/mode_info.h"
#include "tests/tools/sheets/sheets_test_support.h"
#include "tools/sheets/sheet_records.h"
#include "tools/sheets/sprite_index.h"

namespace {

namespace fs = std::filesystem;
using sheetstest::FixtureTable;
using sheetstest::PackCopy;
using sheetstest::ReadFixture;
using sheetstest::Replaced;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A file that does
// not parse is reported and yields the record as far as it was filled; `json &&` keeps the empty
// result from being dereferenced.
template <class T>
T ReadRecord(const fs::path& file) {
  std::string error;
  auto json = ReadJsonFile(file, error);
  T record;
  EXPECT_TRUE(json && engine::json::Read(*json, record)) << file << error;
  return record;
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
// checks still run.
void Write(const SheetResult<PackFiles>& result) {
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  std::string error;
  ASSERT_TRUE(WritePackFiles(result.value, error)) << error;
}

class ImportsTest : public ::testing::Test {
 protected:
  // The context points at the member `sprites_`, so it stays valid after the return. Each call
  // scans the pack again and replaces the index that earlier contexts point at too.
  SheetContext Context(const char* file) {
    sprites_ = SpriteIndex::Scan(pack_.path());
    return {file, &sprites_};
  }
  PackCopy pack_;
  SpriteIndex sprites_;
};

TEST_F(ImportsTest, ChaptersGoToOneFilePerModeInSheetOrder) {
  engine::testing::TempDir other;
  // Lies outside the pack, so the combined file's place comes from the argument alone.
  const fs::path all = other.path() / "AllChapters.json";
  auto result =
      ImportChapters(FixtureTable("chapters.csv"), Context("chapters.csv"), pack_.path(), all);
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  // Ten mode files and the combined one; Xray, at index 9, is the last of the modes.
  ASSERT_EQ(result.value.size(), 11u);
  EXPECT_EQ(result.value[0].path.filename(), "ChapterConfigDraw.json");
  EXPECT_EQ(result.value[0].summary, "2 chapters");
  EXPECT_EQ(result.value[9].path.filename(), "ChapterConfigXray.json");
  Write(result);

  auto draw = ReadRecord<ChapterConfig>(pack_.path() / "Data/ChaptersV2/ChapterConfigDraw.json");
  ASSERT_EQ(draw.Chapters.size(), 2u);
  const auto& cup = draw.Chapters[0];
  EXPECT_EQ(cup.ChapterName, "Cup handles");
  EXPECT_EQ(cup.HashTag, (std::vector<std::string>{"new", "easy"}));
  // The sheet gives short sprite names; the record holds their full paths in the pack.
  EXPECT_EQ(cup.SmallIconArray,
            (std::vector<std::string>{"Sprites/Icons/Cup_0", "Sprites/Icons/Cup_1"}));
  EXPECT_EQ(cup.VerticalIconArray, (std::vector<std::string>{"Sprites/Icons/Cup_1"}));
  EXPECT_EQ(cup.ChapterDescription, "Finish the cup, then the saucer");
  EXPECT_EQ(cup.nameMode, NameMode::NewGame);
  EXPECT_EQ(draw.Chapters[1].ChapterName, "The \"best\" line");
  // The quoted line break kept every later cell of the row in place.
  EXPECT_EQ(draw.Chapters[1].ChapterDescription, "Two lines\nin one cell");
  EXPECT_EQ(draw.Chapters[1].LevelStart, 2);
  // A row after the first empty first cell is not read; the hash is left to the loader.
  auto erase = ReadRecord<ChapterConfig>(pack_.path() / "Data/ChaptersV2/ChapterConfigErase.json");
  EXPECT_EQ(erase.Chapters.size(), 2u);
  std::string text;
  std::string error;
  ReadTextFile(pack_.path() / "Data/ChaptersV2/ChapterConfigErase.json", text, error);
  // Searched in the raw text, because a record read back would not show whether the key was in the
  // file.
  EXPECT_EQ(text.find("ChapterHash"), std::string::npos);
  // The combined file gathers the chapters of all modes, two of which are the Draw ones checked
  // above.
  EXPECT_EQ(ReadRecord<ChapterConfig>(all).Chapters.size(), 12u);
}

TEST_F(ImportsTest, EachRefusalNamesItsCellAndWritesNothing) {
  struct Case {
    const char* sheet;
    std::string text;
    const char* names;  // part of the error
  };
  // Most cases take a good fixture and spoil one spot with Replaced(), so the expected error can
  // only come from that change.
  const std::string chapters = ReadFixture("chapters.csv");
  const std::string modes = ReadFixture("modes_draw.csv");
  const std::string floors = ReadFixture("floors.csv");
  // Some refusals concern the sheet as a whole rather than one cell: turning the Tap row into a
  // Draw row leaves each cell valid but Tap without a chapter. In a list cell the error quotes the
  // full cell and then the part at fault, as with "Cup_0,Twin" and "Twin". Lists do not share one
  // separator: `moveRang` takes "0.5,2" and refuses "0.5;2", while hashtags split at semicolons.
  const Case cases[] = {
      {"chapters", Replaced(chapters, "Taps,Tap,", "Taps,Draw,"), "no row has Mode Tap"},
      {"chapters", Replaced(chapters, "Scan,Xray,", "Scan,10,"),
       "row 14, column B (Mode), cell \"10\": not a GameMode"},
      {"chapters", Replaced(chapters, "Words,", "Seek,"),
       "row 13, column A (ChapterName), cell \"Seek\": a second chapter of this name (the first "
       "is on row 8)"},
      {"chapters", Replaced(chapters, "\"Cup_0,Cup_1\"", "\"Cup_0,Twin\""),
       "row 3, column D (SmallIconArray), cell \"Cup_0,Twin\": 2 sprites are named \"Twin\""},
      {"chapters", Replaced(chapters, ",Cup_0,Cup_1,", ",Cup_0,Cup_9,"),
       "column F (VerticalIconArray), cell \"Cup_9\": no sprite of the pack is named \"Cup_9\""},
      {"modes", Replaced(modes, "Draw_02", "Hidden_02"),
       "row 4, column B (Id), cell \"Hidden_02\""},
      {"modes", Replaced(modes, "Draw_02", "Draw/../x"), "cell \"Draw/../x\": not a level name"},
      {"modes", Replaced(modes, "Draw_02", "/Draw_02"), "cell \"/Draw_02\": not a level name"},
      {"modes", "levelName,Id\nname,level\n", "no level rows"},
      {"floors", Replaced(floors, "1,2,cat", "2,2,cat"),
       "row 5, column A (floorId), cell \"2\": the floor configuration has floors 0 to 1"},
      {"floors", Replaced(floors, "\"0.5,2\"", "\"0.5;2\""), "column I (moveRang)"},
      {"floors", Replaced(floors, ",Coin,", ",Gold,"), "column G (unlockType), cell \"Gold\""},
  };
  // Compared once after the loop, so a change to the pack by any of the cases shows up.
  const auto before = sheetstest::Snapshot(pack_.path());
  for (const auto& c : cases) {
    Table table = ReadGoogleSheet::GetTable(c.text);
    SheetContext context = Context("sheet.csv");
    SheetResult<PackFiles> result;
    std::string kind = c.sheet;
    if (kind == "chapters") result = ImportChapters(table, context, pack_.path(), std::nullopt);
    if (kind == "modes") result = ImportModeLevels(table, context, pack_.path(), "Draw");
    if (kind == "floors") result = ImportFloors(table, context, pack_.path());
    // Must be fatal, since the lines below dereference `result.error`.
    ASSERT_FALSE(result.ok()) << c.names;
    EXPECT_TRUE(result.value.empty());
    EXPECT_NE(result.error->ToString().find(c.names), std::string::npos)
        << result.error->ToString();
  }
  EXPECT_EQ(sheetstest::Snapshot(pack_.path()), before);
}

TEST_F(ImportsTest, ModeLevelsChangeOnlyThatModesList) {
  auto result = ImportModeLevels(FixtureTable("modes_draw.csv"), Context("modes_draw.csv"),
                                 pack_.path(), "Draw");
  Write(result);
  EXPECT_EQ(result.value[0].summary, "3 levels of Draw");
  auto info = ReadRecord<ModeInfo>(pack_.path() / "Data/ModeInfo.json");
  ASSERT_EQ(info.modes.size(), 2u);
  // The other mode's entry keeps its single level.
  EXPECT_EQ(info.modes[0].levels.size(), 1u);
  const ModeInfoItem& draw = info.modes[1];
  ASSERT_EQ(draw.levels.size(), 3u);
  EXPECT_EQ(draw.levels[2].levelName, "Draw_03");
  // The sheet and grid ids come from the entry already in the pack: the import replaces the list
  // of levels and leaves the rest of the entry alone.
  EXPECT_EQ(draw.sheetId, "doc-draw");
  EXPECT_EQ(draw.gridId, "3");

  // Word is a valid mode, but this pack's ModeInfo.json has no entry for it; the import refuses
  // instead of adding one.
  auto unknown =
      ImportModeLevels(FixtureTable("modes_draw.csv"), Context("m.csv"), pack_.path(), "Word");
  ASSERT_FALSE(unknown.ok());
  EXPECT_NE(unknown.error->reason.find("no entry for Word"), std::string::npos);
}

TEST_F(ImportsTest, FloorsAreRebuiltFromTheirRows) {
  auto result = ImportFloors(FixtureTable("floors.csv"), Context("floors.csv"), pack_.path());
  Write(result);
  // The summary counts over all floors: one character on each of the two floors, and one item on
  // floor 0.
  EXPECT_EQ(result.value[0].summary, "2 floors, 1 items, 2 characters");
  auto config = ReadRecord<FloorConfigs>(pack_.path() / "Data/FloorConfigs.json");
  ASSERT_EQ(config.floors.size(), 2u);
  const FloorConfig& f0 = config.floors[0];
  EXPECT_EQ(f0.maxCoins, 500);
  ASSERT_EQ(f0.characters.size(), 1u);
  ASSERT_EQ(f0.items.size(), 1u);
  const FloorItemConfig& cook = f0.characters[0];
  EXPECT_EQ(cook.objectName, "cook");
  EXPECT_EQ(cook.name, "Cook");
  EXPECT_EQ(cook.spriteIcon, "Sprites/Icons/Chair");
  EXPECT_EQ(cook.anims, (std::vector<std::string>{"idle", "wave"}));
  // The cell "0.5,2" becomes two floats, in the order given.
  EXPECT_EQ(cook.moveRang, (std::vector<float>{0.5f, 2.0f}));
  EXPECT_EQ(cook.unlockType, UnlockType::Coin);
  EXPECT_EQ(cook.inCome, 30);
  EXPECT_TRUE(cook.isCharacter);
  // The item and the character share an id: the two lists are separate id spaces.
  EXPECT_EQ(f0.items[0].id, 1);
  // An item without a range gets an empty list, not a pair of zeros.
  EXPECT_TRUE(f0.items[0].moveRang.empty());
  const FloorItemConfig& cat = config.floors[1].characters[0];
  // Negative bounds are accepted.
  EXPECT_EQ(cat.moveRang, (std::vector<float>{-1.0f, 1.5f}));
  EXPECT_TRUE(cat.awayRun);
  EXPECT_TRUE(cat.isSeparate);
}

TEST_F(ImportsTest, LevelTableByFieldNameByHeaderAndUpdatedFromAnother) {
  engine::testing::TempDir dir;
  const fs::path byName = dir.path() / "LevelConfig2.json";
  // The last argument picks how columns are matched: false by the record's field names, true by
  // the sheet's header texts.
  auto named = ImportLevelTable(FixtureTable("level_table.csv"), Context("t.csv"), byName, false);
  Write(named);
  auto table = ReadRecord<LevelConfig2>(byName);
  ASSERT_EQ(table.dataArray.size(), 2u);
  EXPECT_EQ(table.dataArray[1].Id_2, "x");
  EXPECT_FLOAT_EQ(table.dataArray[1].MinLeng, 2.25f);
  EXPECT_EQ(table.dataArray[0].MaxPercent, 200);

  // By header: the later "Level" column wins, an all-empty row adds nothing, and the missing
  // MinLeng column reads as absent rather than as column 0 (Scale).
  const fs::path byHeader = dir.path() / "Old.json";
  auto mapped =
      ImportLevelTable(FixtureTable("level_table_headers.csv"), Context("h.csv"), byHeader, true);
  Write(mapped);
  auto old = ReadRecord<LevelConfig2>(byHeader);
  ASSERT_EQ(old.dataArray.size(), 2u);
  EXPECT_EQ(old.dataArray[0].Level, 1);
  EXPECT_EQ(old.dataArray[0].Id, "Draw_01");
  EXPECT_FLOAT_EQ(old.dataArray[0].LineLeng, 12.5f);
  EXPECT_FLOAT_EQ(old.dataArray[0].MinLeng, 0.0f);
  EXPECT_FLOAT_EQ(old.dataArray[0].Scale, 0.5f);
  EXPECT_EQ(old.dataArray[1].Level, 2);
  EXPECT_FLOAT_EQ(old.dataArray[1].Scale, 0.0f);
  // This failed result is never passed to Write(), so `byHeader` still holds the good table that
  // the update below reads.
  auto bad = ImportLevelTable(
      ReadGoogleSheet::GetTable(Replaced(ReadFixture("level_table_headers.csv"), "12.5", "long")),
      Context("h.csv"), byHeader, true);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error->ToString(),
            "h.csv row 3, column D (LineLeng), cell \"long\": not a number "
            "(use a \".\" for the decimal point)");

  // The five copied fields come from the entry at the same index; the others stay.
  Write(UpdateLevelTable(byName, byHeader));
  // The first path is the table that changes, the second the source. Zeros are copied like any
  // other value: entry 1 had a MinLeng of 2.25, the source lacks that column and so holds 0, and
  // the result is 0. `Id_2` and `AnimName` are not among the copied fields and keep their values.
  auto updated = ReadRecord<LevelConfig2>(byName);
  EXPECT_FLOAT_EQ(updated.dataArray[0].Scale, 0.5f);
  EXPECT_FLOAT_EQ(updated.dataArray[1].MinLeng, 0.0f);
  EXPECT_EQ(updated.dataArray[1].Id_2, "x");
  EXPECT_EQ(updated.dataArray[0].AnimName, "Lv_01");
}

}  // namespace
