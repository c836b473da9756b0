/*
 * Builds the addresses of a spreadsheet tab and downloads its CSV form. FetchSpreadsheetCsv makes
 * the address with SpreadsheetCsvUrl, waits for the request, then tests the outcome in order:
 * transport, status, media type. The body is handed over only when all three pass; otherwise
 * `error` holds the first reason and `text` stays empty.
 */
#include "framework/utility/spreadsheet_fetch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

namespace ZelkFramework {

namespace {

// Works byte by byte: "a b&c" becomes "a%20b%26c", so an id cannot start a new query parameter.
// The unsigned char matters, as isalnum is undefined for negative values.
std::string EscapeQueryValue(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

// The address formats add their own slash, so "host//" must become "host". A host of slashes alone
// ends up empty and counts as not set.
std::string_view WithoutTrailingSlash(std::string_view host) {
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  return host;
}

// "text/csv; charset=utf-8" -> "text/csv"
std::string MediaType(std::string contentType) {
  // Without a ";" find gives npos and substr keeps the whole text.
  contentType = contentType.substr(0, contentType.find(';'));
  contentType.erase(std::remove(contentType.begin(), contentType.end(), ' '), contentType.end());
  // Media types are case-insensitive, so "Text/CSV" has to match as well.
  std::transform(contentType.begin(), contentType.end(), contentType.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return contentType;
}

}  // namespace

std::string SpreadsheetCsvUrl(std::string_view host, std::string_view fileId,
                              std::string_view sheetId) {
  return fmt::format("{}/spreadsheet/ccc?key={}&usp=sharing&output=csv&id=KEY&gid={}",
                     WithoutTrailingSlash(host), EscapeQueryValue(fileId),
                     EscapeQueryValue(sheetId));
}

std::string SpreadsheetEditUrl(std::string_view host, std::string_view fileId,
                               std::string_view sheetId) {
  return fmt::format("{}/spreadsheets/d/{}/edit#gid={}", WithoutTrailingSlash(host),
                     EscapeQueryValue(fileId), EscapeQueryValue(sheetId));
}

engine::HttpOptions SpreadsheetFetchOptions() {
  engine::HttpOptions options;
  options.connectTimeoutMs = 10'000;
  options.totalTimeoutMs = 60'000;
  options.maxBytes = 16ll * 1024 * 1024;
  return options;
}

SpreadsheetFetch FetchSpreadsheetCsv(std::string_view host, std::string_view fileId,
                                     std::string_view sheetId, const engine::HttpOptions& options) {
  SpreadsheetFetch fetch;
  if (WithoutTrailingSlash(host).empty()) {
    fetch.error = "no spreadsheet host is set";
    return fetch;
  }
  std::string url = SpreadsheetCsvUrl(host, fileId, sheetId);
  // The loop below has no time limit of its own; a stalled answer ends through the limits in
  // `options`.
  auto request = engine::HttpRequest::Get(url, options);
  while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!request->succeeded()) {
    fetch.error = request->error();
  } else if (request->status() != 200) {
    fetch.error = fmt::format("HTTP {} (not 200)", request->status());
  } else if (MediaType(request->contentType()) != "text/csv") {
    fetch.error =
        fmt::format("the answer is \"{}\", not text/csv (an error page?)", request->contentType());
  } else {
    fetch.ok = true;
    fetch.text = request->body();
  }
  return fetch;
}

}  // namespace ZelkFramework
