/*
 * Locates cells by header and turns import errors into text an author can follow, counting rows
 * and columns as a spreadsheet does.
 */
#include "tools/sheets/sheet_error.h"

#include <fmt/format.h>

#include <algorithm>

std::string ColumnLetters(int column) {
  std::string letters;
  // Letters come out last first, with no zero digit: column 27 starts as c = 28, gives 'B', then c
  // = 1 gives 'A', so "AB".
  for (int c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

std::string SheetError::ToString() const {
  if (row < 0) return fmt::format("{}: {}", file, reason);
  return fmt::format("{} row {}, column {} ({}), cell \"{}\": {}", file, row + 1,
                     ColumnLetters(column), header, cell, reason);
}

int ColumnOf(const Table& table, std::string_view header) {
  if (table.empty()) return -1;
  int found = -1;
  for (size_t x = 0; x < table[0].size(); ++x) {
    std::string name = table[0][x];
    std::erase(name, '\r');
    // No break here, so a repeated header resolves to its last column.
    if (name == header) found = static_cast<int>(x);
  }
  return found;
}

SheetError CellError(const Table& table, const std::string& file, int row, std::string_view header,
                     std::string reason) {
  SheetError e;
  e.file = file;
  e.reason = std::move(reason);
  int column = ColumnOf(table, header);
  // Leaves row at -1, which makes ToString report the sheet and reason alone.
  if (column < 0 || row < 0 || static_cast<size_t>(row) >= table.size()) return e;
  e.row = row;
  e.column = column;
  e.header = std::string(header);
  e.cell = table[static_cast<size_t>(row)][static_cast<size_t>(column)];
  return e;
}
