// Where a sheet comes from: a CSV file, or a tab of the spreadsheet service.
#pragma once

#include <string>

#include "engine/net/http.h"
#include "framework/utility/spreadsheet_fetch.h"
#include "tools/sheets/csv.h"
#include "tools/sheets/sheet_error.h"

struct SheetSource {
  std::string csvPath;
  std::string docId;
  std::string tabId;
  std::string host;
  engine::HttpOptions http = ZelkFramework::SpreadsheetFetchOptions();

  bool IsDownload() const { return csvPath.empty(); }
  // "chapters.csv", or "sheet DOC tab GID" for a download.
  std::string Name() const;
};

// The sheet's table; an error when the file cannot be read or the download failed.
SheetResult<Table> LoadSheet(const SheetSource& source);
