/*
 * Checks how FillData2 turns a CSV table into records, using a record type made for the test. The
 * fixture registers that type and fills a small sprite index; each test then sends CSV text
 * through GetTable and FillData2. Row 0 holds the headers, row 1 is skipped and the data starts at
 * row 2. One test follows good and empty cells to the end of the data, the other tries one awkward
 * cell at a time.
 */
#include "tools/sheets/fill_data.h"

#include <gtest/gtest.h>

#include "game/data/game_mode.h"
#include "tools/sheets/sheet_records.h"

namespace {

using ZelkFramework::FieldKind;
using ZelkFramework::TypeRegistry;

// One field of every kind a sheet converts, and one it cannot.
struct AllKinds {
  std::string name;
  bool flag = false;
  // Not zero, so an empty cell that keeps the default can be told from one read as 0.
  int16_t small = 7;
  float real = 0;
  GameMode mode = GameMode::Erase;
  engine::Vec3 at;
  std::vector<std::string> tags;
  std::string icon;
  std::vector<std::string> frames;
  std::vector<int> other;
};
ENGINE_RECORD(AllKinds, name, flag, small, real, mode, at, tags, icon, frames, other)

class FillDataTest : public ::testing::Test {
 protected:
  FillDataTest() {
    RegisterSheetRecords();
    auto& info = TypeRegistry::Instance().RegisterRecord<AllKinds>("AllKinds");
    // In C++ these two fields have the same types as `name` and `tags`; only the kind set here
    // makes their cells sprite names to look up.
    info.SetKind("icon", FieldKind::Sprite);
    info.SetKind("frames", FieldKind::SpriteArray);
    sprites_.Add("Sprites/Icons/Cup_0");
    sprites_.Add("Sprites/Icons/Cup_1");
    // Two paths with the same last part, so the short name "Twin" is ambiguous.
    sprites_.Add("Sprites/Twin");
    sprites_.Add("Pictures/Cat/Twin");
    context_ = {"test.csv", &sprites_};
  }
  SpriteIndex sprites_;
  SheetContext context_;
};

TEST_F(FillDataTest, FillsEachKindByHeaderUpToTheFirstEmptyFirstCell) {
  // Row 1 and the last row hold cells that cannot convert, such as "maybe" for a flag, so reading
  // either would fail the import. The row with the empty name ends the data, although its other
  // cells are valid.
  const char* csv =
      "name,flag,small,real\r,mode,at,tags,icon,frames,unknown\n"
      "row 1 is skipped,maybe,huge,x,Nomode,,,,,\n"
      "first,TRUE,-12,2.5,EraseMaster,\"(1, -2.5, 3)\",\" new ; e a sy;; \",Cup_0,\"Cup_0, "
      "Cup_1\",z\n"
      "second,,,1e3,8,,,,,\n"
      ",true,1,1,Draw,,,,,\n"
      "never read,bad,bad,bad,bad,bad,,Nope,,\n";
  auto result = FillData2<AllKinds>(ReadGoogleSheet::GetTable(csv), context_);
  ASSERT_TRUE(result.ok()) << result.error->ToString();
  ASSERT_EQ(result.value.size(), 2u);
  const AllKinds& a = result.value[0];
  EXPECT_EQ(a.name, "first");
  EXPECT_TRUE(a.flag);
  EXPECT_EQ(a.small, -12);
  EXPECT_FLOAT_EQ(a.real, 2.5f);  // the header's carriage return did not hide the column
  EXPECT_EQ(a.mode, GameMode::EraseMaster);
  EXPECT_EQ(a.at, engine::Vec3(1, -2.5f, 3));
  // The cell splits at semicolons, loses its spaces even inside a word and drops empty parts: "
  // new ; e a sy;; " gives "new" and "easy".
  EXPECT_EQ(a.tags, (std::vector<std::string>{"new", "easy"}));
  EXPECT_EQ(a.icon, "Sprites/Icons/Cup_0");
  EXPECT_EQ(a.frames, (std::vector<std::string>{"Sprites/Icons/Cup_0", "Sprites/Icons/Cup_1"}));
  // Empty cells keep the defaults; an enum may be given by its number.
  const AllKinds& b = result.value[1];
  EXPECT_FALSE(b.flag);
  EXPECT_EQ(b.small, 7);
  EXPECT_FLOAT_EQ(b.real, 1000.0f);
  EXPECT_EQ(b.mode, GameMode::Word);
  // The unknown header is left out with a word.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_NE(result.warnings[0].find("unknown"), std::string::npos);
}

TEST_F(FillDataTest, ACellThatDoesNotConvertNamesItselfAndFillsNothing) {
  struct Case {
    const char* header;
    const char* cell;
    const char* reason;  // part of the reason given
  };
  const Case cases[] = {
      {"small", "40000", "out of range"},      {"small", "1.5", "whole number"},
      {"real", "1,5", "not a number"},         {"flag", "yes", "true or false"},
      {"mode", "Drw", "not a GameMode"},       {"mode", "12", "not a GameMode"},
      {"at", "(1, 2)", "three numbers"},       {"icon", "Nope", "no sprite"},
      {"icon", "Twin", "2 sprites are named"}, {"frames", "Cup_0,Nope", "no sprite"},
      {"other", "1", "cannot be read"},
  };
  for (const auto& c : cases) {
    // The bad cell sits in the fourth line, after a good row, and is quoted so that "1,5" stays
    // one cell.
    std::string csv =
        std::string("name,") + c.header + "\nhint,hint\nfirst,\nsecond,\"" + c.cell + "\"\n";
    auto result = FillData2<AllKinds>(ReadGoogleSheet::GetTable(csv), context_);
    if (std::string_view(c.header) == "other") {
      // A field a sheet cannot fill is left out, like an unknown header.
      EXPECT_TRUE(result.ok());
      continue;
    }
    ASSERT_FALSE(result.ok()) << c.header << " " << c.cell;
    // The good row "first" is not returned either: one bad cell voids the whole result.
    EXPECT_TRUE(result.value.empty());
    const SheetError& e = *result.error;
    // Row and column count from 0 here, while ToString() counts rows from 1 and letters the
    // columns: 3 and 1 become "row 4, column B".
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(e.column, 1);
    EXPECT_EQ(e.header, c.header);
    EXPECT_EQ(e.cell, c.cell);
    EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    EXPECT_NE(e.ToString().find(std::string("test.csv row 4, column B (") + c.header +
                                "), cell \"" + c.cell + "\""),
              std::string::npos)
        << e.ToString();
  }
}

}  // namespace
