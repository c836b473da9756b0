/*
 * Writes a set of files in two passes and reads the pack's text and JSON. The first pass puts all
 * texts into temporary files, and the second renames them over their targets, so a full disk or an
 * unwritable folder shows up before any target is touched.
 */
#include "tools/sheets/pack_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

bool WritePackFiles(const PackFiles& files, std::string& error,
                    const std::function<void(const PackFile&)>& wrote) {
  std::vector<fs::path> temps;
  auto removeTemps = [&] {
    std::error_code ec;
    for (const auto& t : temps) fs::remove(t, ec);
  };
  for (const auto& file : files) {
    std::error_code ec;
    if (file.path.has_parent_path()) fs::create_directories(file.path.parent_path(), ec);
    fs::path temp = file.path;
    // Kept in the target's own folder so that the rename stays within one file system; the process
    // id keeps two runs apart.
    temp += fmt::format(".tmp-{}", ::getpid());
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) temps.push_back(temp);
    out << file.text;
    out.close();
    // Tested after close, because buffered text may fail to reach the disk only then.
    if (!out) {
      error = fmt::format("cannot write {}", temp.string());
      removeTemps();
      return false;
    }
  }
  // temps[i] belongs to files[i], as the first loop returns on any failure.
  for (size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    fs::rename(temps[i], files[i].path, ec);
    if (ec) {
      error = fmt::format("cannot replace {}: {}", files[i].path.string(), ec.message());
      // The first i files have already been renamed and stay in place; only the remaining
      // temporaries are removed.
      temps.erase(temps.begin(), temps.begin() + static_cast<std::ptrdiff_t>(i));
      removeTemps();
      return false;
    }
    if (wrote) wrote(files[i]);
  }
  return true;
}

bool ReadTextFile(const fs::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read {}", file.string());
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

std::optional<engine::json::Json> ReadJsonFile(const fs::path& file, std::string& error) {
  std::string text;
  if (!ReadTextFile(file, text, error)) return std::nullopt;
  std::string why;
  auto json = engine::json::Parse(text, &why);
  if (!json) error = fmt::format("{} is not JSON: {}", file.string(), why);
  return json;
}

std::string PackJsonText(const engine::json::Json& json) {
  return engine::json::DumpPretty(json) + "\n";
}
