/*
 * Fills a set of build-version strings from an os-release text and a kernel release. The text is
 * parsed into a key map, the wanted keys are picked from it, and a summary line is formatted from
 * the finished fields. The host's own values are gathered on the first request and then kept; a
 * caller with other texts can run the same conversion directly.
 */
#include "framework/utility/android_version.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <map>
#include <sstream>

namespace ZelkFramework {

namespace {

// KEY=value lines; values may be quoted.
std::map<std::string, std::string, std::less<>> ReadOsRelease(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    size_t eq = line.find('=');
    if (eq == std::string::npos || line.starts_with('#')) continue;
    std::string value = line.substr(eq + 1);
    // The size check keeps a lone quote from counting as both ends; mismatched quotes stay in the
    // value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // A repeated key keeps its last value.
    values[line.substr(0, eq)] = value;
  }
  return values;
}

}  // namespace

AndroidVersion::Values AndroidVersion::FromOsRelease(std::string_view osRelease,
                                                     std::string kernelRelease) {
  auto os = ReadOsRelease(osRelease);
  auto get = [&](const char* key) {
    auto it = os.find(key);
    return it == os.end() ? std::string() : it->second;
  };
  Values v;
  v.BASE_OS = get("ID");
  v.CODENAME = get("VERSION_CODENAME");
  v.INCREMENTAL = std::move(kernelRelease);
  v.RELEASE = get("VERSION_ID");
  // Set before the summary below, which prints it.
  v.SDK = std::to_string(v.SDK_INT);
  v.ALL_VERSION = fmt::format(
      "BASE_OS: {}, CODENAME: {}, INCREMENTAL: {}, PREVIEW_SDK_INT: {}, RELEASE: {}, SDK: {}, "
      "SDK_INT: {}, SECURITY_PATCH: {}",
      v.BASE_OS, v.CODENAME, v.INCREMENTAL, v.PREVIEW_SDK_INT, v.RELEASE, v.SDK, v.SDK_INT,
      v.SECURITY_PATCH);
  return v;
}

const AndroidVersion::Values& AndroidVersion::Get() {
  static const Values values = [] {
    std::ifstream in("/etc/os-release");
    std::ostringstream text;
    text << in.rdbuf();
    utsname u{};
    // A failed uname leaves the kernel release empty, as an unreadable file does the fields taken
    // from it.
    std::string kernel = uname(&u) == 0 ? u.release : "";
    return FromOsRelease(text.str(), kernel);
  }();
  return values;
}

}  // namespace ZelkFramework
