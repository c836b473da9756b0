/*
 * Turns CSV text, read from disk or downloaded, into a table. Both routes report failure through
 * one error string, which is checked before any parsing.
 */
#include "tools/sheets/sheet_source.h"

#include <fmt/format.h>

#include "tools/sheets/pack_files.h"

std::string SheetSource::Name() const {
  if (!IsDownload()) return csvPath;
  return fmt::format("sheet {} tab {}", docId, tabId);
}

SheetResult<Table> LoadSheet(const SheetSource& source) {
  SheetResult<Table> result;
  std::string text, error;
  if (source.IsDownload()) {
    auto fetch =
        ZelkFramework::FetchSpreadsheetCsv(source.host, source.docId, source.tabId, source.http);
    if (!fetch.ok) error = "download failed: " + fetch.error;
    text = std::move(fetch.text);
  } else {
    ReadTextFile(source.csvPath, text, error);
  }
  // Failure is judged by the error text, not by missing content: an empty text without an error
  // still goes to the parser.
  if (!error.empty()) {
    result.error = SheetError{source.Name(), -1, -1, "", "", error};
    return result;
  }
  // A byte-order mark, as some spreadsheet programs write, is no part of the first header.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  result.value = ReadGoogleSheet::GetTable(text);
  return result;
}
