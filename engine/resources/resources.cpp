/*
 * Turns resource paths into files under the assets folder and reads them as text or JSON. Loads go
 * through Resolve, which checks the path as text, then tries each extension and has Existing
 * confirm where the file really lies; only then does ReadText open it. ListFolder works the other
 * way round, running the same two checks on names found on disk. Nothing is cached here: the
 * assets folder is asked for again on each call.
 */
#include "engine/resources/resources.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

#include "engine/platform/platform.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The order is a precedence: when a .json and a .png share one stem, a path without an extension
// finds the .json.
const std::vector<std::string>& DefaultExtensions() {
  static const std::vector<std::string> kExtensions = {".json", ".svg", ".png", ".wav", ".ogg"};
  return kExtensions;
}

// Data assets are small; anything far larger is not one of ours.
constexpr uintmax_t kMaxTextBytes = 64u * 1024 * 1024;

// Compares whole components, so /game/assets2 is not inside /game/assets, which a plain string
// prefix test would accept. The root counts as inside itself, and ListFolder relies on that for an
// empty folder name.
bool IsInside(const fs::path& root, const fs::path& p) {
  auto r = root.begin(), q = p.begin();
  for (; r != root.end(); ++r, ++q) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (q == p.end() || *r != *q) return false;
  }
  return true;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The file for a checked path, only when it is a regular file that really lies in the assets
// folder (a symbolic link out of it does not count).
std::optional<fs::path> Existing(const fs::path& root, const std::string& relative) {
  std::error_code ec;
  fs::path candidate = root / relative;
  if (!fs::is_regular_file(candidate, ec)) return std::nullopt;
  fs::path real = fs::canonical(candidate, ec);
  if (ec) return std::nullopt;
  // The root is made canonical too: if the assets folder is itself reached through a symbolic
  // link, the resolved file would otherwise never match it.
  fs::path realRoot = fs::canonical(root, ec);
  if (ec || !IsInside(realRoot, real)) {
    spdlog::warn("resource {} lies outside the assets folder; refused", relative);
    return std::nullopt;
  }
  return candidate;
}

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
  if (path.empty() || path.size() > 1024) return false;
  if (path.front() == '/') return false;
  size_t start = 0;
  // The <= gives a trailing slash one last, empty part to be refused: in "UI/" the slash is at 2,
  // start becomes 3, equal to the size, and the part there is empty.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      // Where char is signed, the bytes of UTF-8 letters are negative and would fall below 0x20;
      // as unsigned values they pass.
      auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::vector<std::string> extensions) {
  if (!IsValidPath(path)) {
    spdlog::warn("resource path '{}' refused: it must be a relative path inside the assets folder",
                 path);
    return std::nullopt;
  }
  const auto& exts = extensions.empty() ? DefaultExtensions() : extensions;
  fs::path root = Platform::AssetsFolder();
  std::string p(path);
  // Appending comes first, so "Data/A.json" is looked for as "Data/A.json.json" before the second
  // loop takes it as written.
  for (const auto& ext : exts)
    if (auto f = Existing(root, p + ext)) return f;
  // A path that already carries one of the extensions names its file directly.
  for (const auto& ext : exts)
    if (EndsWith(p, ext))
      if (auto f = Existing(root, p)) return f;
  return std::nullopt;
}

namespace {
std::optional<std::string> ReadText(const fs::path& file, std::string_view path) {
  std::error_code ec;
  uintmax_t size = fs::file_size(file, ec);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (ec || size > kMaxTextBytes) {
    spdlog::warn("resource {} not read: {}", path, ec ? ec.message() : "too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  if (!in && !in.eof()) {
    spdlog::warn("resource {} not read", path);
    return std::nullopt;
  }
  // A file that shrank after it was measured ends early; the text is cut to the bytes that were
  // read, leaving no zero padding.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
  // An empty extension still makes a list of one entry, so the defaults stay out of play and the
  // path is taken as written.
  auto file = Resolve(path, {std::string(extension)});
  if (!file) return std::nullopt;
  return ReadText(*file, path);
}

std::optional<json::Json> Resources::LoadJson(std::string_view path) {
  auto file = Resolve(path, {".json"});
  if (!file) {
    // Resolve has already logged a malformed path, so this warning is kept for well-formed ones.
    if (IsValidPath(path)) spdlog::warn("data asset {} is missing", path);
    return std::nullopt;
  }
  auto text = ReadText(*file, path);
  if (!text) return std::nullopt;
  std::string error;
  auto j = json::Parse(*text, &error);
  if (!j) spdlog::warn("data asset {} does not parse: {}", path, error);
  return j;
}

void Resources::WarnNotARecord(std::string_view path) {
  spdlog::warn("data asset {} is not of the expected shape; defaults are kept", path);
}

std::vector<std::string> Resources::ListFolder(std::string_view folder,
                                               std::string_view extension) {
  std::vector<std::string> out;
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  if (!prefix.empty() && !IsValidPath(prefix)) {
    spdlog::warn(
        "resource folder '{}' refused: it must be a relative path inside the assets folder",
        folder);
    return out;
  }
  fs::path root = Platform::AssetsFolder();
  fs::path dir = prefix.empty() ? root : root / prefix;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  fs::path realRoot = fs::canonical(root, ec);
  fs::path realDir = fs::canonical(dir, ec);
  if (ec || !IsInside(realRoot, realDir)) {
    spdlog::warn("resource folder {} lies outside the assets folder; refused", prefix);
    return out;
  }
  std::vector<std::string> names;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // A file named just ".json" would leave an empty stem, which names no resource.
    if (!EndsWith(name, extension) || name.size() == extension.size()) continue;
    std::string stem = name.substr(0, name.size() - extension.size());
    if (!IsValidPath(stem)) continue;
    // Checked with its extension on, which drops subfolders named like files and links that lead
    // out of the assets folder.
    if (Existing(root, prefix.empty() ? name : prefix + "/" + name)) names.push_back(stem);
  }
  // Directory order is unspecified, so sorting makes the result repeatable. The order is by bytes:
  // "Draw_10" comes before "Draw_2".
  std::sort(names.begin(), names.end());
  for (auto& n : names) out.push_back(prefix.empty() ? n : prefix + "/" + n);
  return out;
}

}  // namespace engine
