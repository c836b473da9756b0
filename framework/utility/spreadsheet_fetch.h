// Fetching a published spreadsheet tab as CSV, for authoring tools. It blocks until the answer
// is in. Only a complete "text/csv" answer with status 200 counts: an error page, a cut-off or
// a late answer is a failure, so nothing empty or wrong is imported over good content.
#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.h"

namespace ZelkFramework {

// host + "/spreadsheet/ccc?key=" + fileId + "&usp=sharing&output=csv&id=KEY&gid=" + sheetId,
// with the ids escaped for the query.
std::string SpreadsheetCsvUrl(std::string_view host, std::string_view fileId,
                              std::string_view sheetId);
// The tab's edit page: host + "/spreadsheets/d/" + fileId + "/edit#gid=" + sheetId.
std::string SpreadsheetEditUrl(std::string_view host, std::string_view fileId,
                               std::string_view sheetId);

// 10 s to connect, 60 s in all, 16 MB at most.
engine::HttpOptions SpreadsheetFetchOptions();

struct SpreadsheetFetch {
  bool ok = false;
  std::string text;   // the CSV text when ok
  std::string error;  // why not, otherwise
};

SpreadsheetFetch FetchSpreadsheetCsv(
    std::string_view host, std::string_view fileId, std::string_view sheetId,
    const engine::HttpOptions& options = SpreadsheetFetchOptions());

}  // namespace ZelkFramework
