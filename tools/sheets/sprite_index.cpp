/*
 * Groups resource paths by their last part, so that a bare name can be turned back into a full
 * path. Names may collide while the index is filled; only a lookup of a shared name fails.
 */
#include "tools/sheets/sprite_index.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace fs = std::filesystem;

SpriteIndex SpriteIndex::Scan(const fs::path& assetsDir) {
  SpriteIndex index;
  std::error_code ec;
  // The error_code overloads report failures without throwing; an error ends the walk and keeps
  // the sprites found so far.
  for (fs::recursive_directory_iterator it(assetsDir, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& file = it->path();
    if (file.extension() != ".svg" && file.extension() != ".png") continue;
    // Under the assets folder, Sprites/A.png becomes "Sprites/A", with forward slashes on every
    // platform.
    fs::path rel = file.lexically_relative(assetsDir);
    rel.replace_extension();
    index.Add(rel.generic_string());
  }
  return index;
}

void SpriteIndex::Add(const std::string& resourcePath) {
  auto& paths = byName_[NameOf(resourcePath)];
  // A picture kept both as SVG and as PNG is one sprite.
  if (std::find(paths.begin(), paths.end(), resourcePath) == paths.end())
    paths.push_back(resourcePath);
}

bool SpriteIndex::Resolve(std::string_view name, std::string& path, std::string& reason) const {
  auto it = byName_.find(name);
  if (it == byName_.end() || it->second.empty()) {
    reason = fmt::format("no sprite of the pack is named \"{}\"", name);
    return false;
  }
  if (it->second.size() > 1) {
    // Paths are stored in directory order, which is unspecified; sorting a copy keeps the message
    // stable and the index unchanged.
    auto sorted = it->second;
    std::sort(sorted.begin(), sorted.end());
    reason = fmt::format("{} sprites are named \"{}\": {}", sorted.size(), name,
                         fmt::join(sorted, ", "));
    return false;
  }
  path = it->second.front();
  return true;
}

std::string SpriteIndex::NameOf(std::string_view resourcePath) {
  size_t slash = resourcePath.find_last_of('/');
  return std::string(slash == std::string_view::npos ? resourcePath
                                                     : resourcePath.substr(slash + 1));
}
