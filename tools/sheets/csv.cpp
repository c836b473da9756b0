/*
 * Splits CSV text into lines, cells, a padded grid and finally a table of rows. GetTable drives
 * the chain: SplitCsvGrid calls SplitLines and SplitCsvLine, and GetTable then drops the extra
 * column and row that the grid adds. Doubled quotes survive the line step and are reduced in the
 * grid step.
 */
#include "tools/sheets/csv.h"

#include <algorithm>

namespace {

// Works from left to right and skips the second quote of a pair, so four quotes in a row become
// two.
void ReplaceDoubledQuotes(std::string& cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    out += cell[i];
    if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"') ++i;
  }
  cell = std::move(out);
}

}  // namespace

std::vector<std::string> ReadGoogleSheet::SplitCsvLine(std::string_view line) {
  // A CR LF line ending leaves its CR on the line.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string> cells;
  size_t pos = 0;
  const size_t n = line.size();
  // An empty line never enters this loop and gives no cells; the grid pads it later.
  while (pos < n) {
    std::string cell;
    if (line[pos] == '"') {
      ++pos;
      while (pos < n) {
        if (line[pos] == '"') {
          if (pos + 1 < n && line[pos + 1] == '"') {
            // The pair is kept whole, so the quoted text """a""" leaves here as ""a"" and becomes
            // "a" in the grid step.
            cell += "\"\"";
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        cell += line[pos++];
      }
    }
    // The unquoted run (or what follows a closing quote) up to the next comma.
    size_t comma = line.find(',', pos);
    if (comma == std::string_view::npos) comma = n;
    cell.append(line.substr(pos, comma - pos));
    cells.push_back(std::move(cell));
    pos = comma;
    if (pos < n) {
      ++pos;  // the comma
      // The loop ends at n, so the empty cell after a final comma has to be added here: "a," gives
      // "a" and an empty cell.
      if (pos == n) cells.emplace_back();
    }
  }
  return cells;
}

std::vector<std::string_view> ReadGoogleSheet::SplitLines(std::string_view csvText) {
  std::vector<std::string_view> lines;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < csvText.size(); ++i) {
    // A doubled quote flips the state twice and so leaves it unchanged.
    if (csvText[i] == '"')
      quoted = !quoted;
    else if (csvText[i] == '\n' && !quoted) {
      lines.push_back(csvText.substr(start, i - start));
      start = i + 1;
    }
  }
  // Text that ends in a line feed yields a last, empty line, which becomes a row of empty cells.
  lines.push_back(csvText.substr(start));
  return lines;
}

std::vector<std::vector<std::string>> ReadGoogleSheet::SplitCsvGrid(std::string_view csvText) {
  std::vector<std::vector<std::string>> rows;
  size_t width = 0;
  for (std::string_view line : SplitLines(csvText)) {
    rows.push_back(SplitCsvLine(line));
    width = std::max(width, rows.back().size());
  }
  const size_t height = rows.size() + 1;
  // The extra column means the grid has at least one column even for empty text, so GetTable can
  // call front() on it.
  width += 1;
  std::vector<std::vector<std::string>> grid(width, std::vector<std::string>(height));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      grid[x][y] = std::move(rows[y][x]);
      ReplaceDoubledQuotes(grid[x][y]);
    }
  return grid;
}

Table ReadGoogleSheet::GetTable(std::string_view csvText) {
  auto grid = SplitCsvGrid(csvText);
  const size_t width = grid.size() - 1;
  const size_t height = grid.front().size() - 1;
  Table table(height, std::vector<std::string>(width));
  for (size_t y = 0; y < height; ++y)
    for (size_t x = 0; x < width; ++x) table[y][x] = std::move(grid[x][y]);
  return table;
}
