// Reading a sheet exported as CSV: a line into cells, the whole text into a rectangular grid,
// the grid into a table of rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rows of cells; every row has the same number of cells (cells past a line's end are empty).
using Table = std::vector<std::vector<std::string>>;

class ReadGoogleSheet {
 public:
  // The cells of one line. A quoted cell may hold commas and line breaks; a pair of double
  // quotes in it stays doubled here (the grid step turns each pair into one). A comma that
  // ends the line leaves one more, empty, cell.
  static std::vector<std::string> SplitCsvLine(std::string_view line);

  // grid[column][row]: one more column than the widest line and one more row than there are
  // lines, as the table step expects; pairs of double quotes become one.
  static std::vector<std::vector<std::string>> SplitCsvGrid(std::string_view csvText);

  // The grid without its extra column and row, as rows.
  static Table GetTable(std::string_view csvText);

  // The text split into lines at line feeds outside quoted cells (a quoted line break stays in
  // its cell).
  static std::vector<std::string_view> SplitLines(std::string_view csvText);
};
