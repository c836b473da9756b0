#include "tools/sheets/csv.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::string>;

TEST(SheetCsv, LinesSplitIntoCells) {
  struct Case {
    const char* line;
    Cells cells;  // as SplitCsvLine gives them (pairs of quotes still doubled)
  };
  const Case cases[] = {
      // A word, a quoted text with a comma, nothing, a quoted text with a doubled quote.
      {R"(word,"a, b",,"say ""hi""")", {"word", "a, b", "", R"(say ""hi"")"}},
      {"a,,", {"a", "", ""}},
      {",", {"", ""}},
      {"", {}},
      {"a,b\r", {"a", "b"}},
      {R"("",x)", {"", "x"}},
      {R"("quoted"tail,x)", {"quotedtail", "x"}},
      {R"("never closed, still one cell)", {"never closed, still one cell"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadGoogleSheet::SplitCsvLine(c.line), c.cells) << c.line;
}

TEST(SheetCsv, GridIsOneWiderAndTallerThanTheTextAndTheTableIsNot) {
  const char* text = "h1,h2,h3\r\nskip\r\n\"x\"\"y\",\"two\r\nlines\",z\r\n";
  auto grid = ReadGoogleSheet::SplitCsvGrid(text);
  // 3 cells at most, 4 lines (the last one empty).
  ASSERT_EQ(grid.size(), 4u);
  ASSERT_EQ(grid[0].size(), 5u);
  EXPECT_EQ(grid[0][2], "x\"y");

  Table table = ReadGoogleSheet::GetTable(text);
  ASSERT_EQ(table.size(), 4u);
  for (const auto& row : table) EXPECT_EQ(row.size(), 3u);
  EXPECT_EQ(table[0], (Cells{"h1", "h2", "h3"}));
  EXPECT_EQ(table[1], (Cells{"skip", "", ""}));
  // The quoted line break stays in its cell, so the cell after it stays in its column.
  EXPECT_EQ(table[2], (Cells{"x\"y", "two\r\nlines", "z"}));
  EXPECT_EQ(table[3], (Cells{"", "", ""}));
}

}  // namespace
