// An import error that names where it lies: the sheet, and for a cell its row, column, header
// and text, so that an author finds it at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/sheets/csv.h"

struct SheetError {
  std::string file;
  int row = -1;  // table row, 0-based; -1 for the sheet as a whole
  int column = -1;
  std::string header;
  std::string cell;
  std::string reason;

  // `chapters.csv row 4, column C (Mode), cell "Drw": not a GameMode name`, with the row and
  // column as a spreadsheet shows them.
  std::string ToString() const;
};

// "A", "B", ..., "Z", "AA", ... for a 0-based column.
std::string ColumnLetters(int column);

// The last column whose header (carriage returns removed) is `header`; -1 when none.
int ColumnOf(const Table& table, std::string_view header);

// An error on the cell of `header` in table row `row` (the sheet itself when the column is
// missing).
SheetError CellError(const Table& table, const std::string& file, int row, std::string_view header,
                     std::string reason);

// A result or the error that stopped it, plus the warnings met on the way.
template <class T>
struct SheetResult {
  T value{};
  std::optional<SheetError> error;
  std::vector<std::string> warnings;
  bool ok() const { return !error; }
};
