/*
 * Finds the kind of a level by name prefix or by folder in one constant table, and loads an asset
 * with that kind's parser. LoadLevelAsset takes a path through its checks in order, and the first
 * one that fails returns a null asset with its own message. The table is static, so pointers
 * handed out to its rows stay valid.
 */
#include "game/data/levels/level_asset.h"

#include <fmt/format.h>

#include <utility>

#include "engine/resources/resources.h"
#include "game/data/levels/draw_level_config.h"
#include "game/data/levels/erase_level_config.h"
#include "game/data/levels/word_level_config.h"
#include "game/data/levels/xray_level_config.h"

namespace {

// One row per kind of level. A mode that is built fills in its parse and check entries.
constexpr LevelKind kKinds[] = {
    {"Erase", "NewLevels/Erase/", EraseLevelConfig::kType, &ParseEraseLevel, &CheckEraseLevel,
     EraseLevelConfig::kWarmUpPath},
    {"Draw", "NewLevels/Draw/", DrawLevelConfig::kType, &ParseDrawLevel, &CheckDrawLevel},
    {"Word", "NewLevels/Word/", WordLevelConfig::kType, &ParseWordLevel, &CheckWordLevel},
    {"Xray", "NewLevels/Xray/", XrayLevelConfig::kType, &ParseXrayLevel, &CheckXrayLevel},
};

}  // namespace

std::span<const LevelKind> LevelKinds() { return kKinds; }

const LevelKind* LevelKindOf(std::string_view levelName) {
  // The first matching row wins, so a prefix that begins another one would have to stand after it.
  for (const auto& kind : kKinds)
    if (levelName.starts_with(kind.prefix)) return &kind;
  return nullptr;
}

const LevelKind* LevelKindForPath(std::string_view path) {
  // The path must go on past the folder: "NewLevels/Draw/" alone belongs to no kind.
  for (const auto& kind : kKinds)
    if (path.starts_with(kind.folder) && path.size() > kind.folder.size()) return &kind;
  return nullptr;
}

std::string LevelPathOf(std::string_view levelName) {
  const LevelKind* kind = LevelKindOf(levelName);
  if (!kind) return {};
  // "Draw_01" becomes "NewLevels/Draw/Draw_01".
  std::string path(kind->folder);
  path += levelName;
  return path;
}

LevelAssetLoad LoadLevelAsset(std::string_view path) {
  if (path.empty()) return {nullptr, "no level asset path"};
  const LevelKind* kind = LevelKindForPath(path);
  if (!kind) return {nullptr, fmt::format("{} is not in a level folder", path)};
  auto j = engine::Resources::LoadJson(path);
  if (!j) return {nullptr, fmt::format("{} is missing or does not parse", path)};
  auto type = j->find("type");
  // The value must be known to be a string before it is read as one below.
  if (type == j->end() || !type->is_string())
    return {nullptr, fmt::format("{} names no type", path)};
  if (type->get<std::string>() != kind->type)
    return {nullptr, fmt::format("{} is a {}, but its folder holds {}", path,
                                 type->get<std::string>(), kind->type)};
  // The parse entry may be null, so this has to come before the call.
  if (!kind->parse)
    return {nullptr, fmt::format("{}: the game cannot play {} levels yet", path, kind->type)};
  std::shared_ptr<LevelAsset> asset = kind->parse(*j);
  if (!asset) return {nullptr, fmt::format("{} is not a {} record", path, kind->type)};
  // These are set after parsing, so a parser cannot rely on path or name; the checks can, since
  // Who() reports the path.
  asset->type = std::string(kind->type);
  asset->path = std::string(path);
  auto slash = path.find_last_of('/');
  // "NewLevels/Erase/Erase_54" gives the name "Erase_54", which CheckEraseLevel later passes on as
  // the term the texts must hold.
  asset->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return {std::move(asset), {}};
}
