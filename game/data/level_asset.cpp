/*
 * Turns a resource path into a typed level record, or into an error text that says which step
 * failed. The folder decides the expected type, the file's own "type" must agree with it, and the
 * parser table then supplies the function that reads that record. Supporting another kind of level
 * takes a new row in that table.
 */
#include "game/data/level_asset.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

#include "engine/resources/resources.h"
#include "game/data/draw_level_config.h"
#include "game/data/mode_info.h"

namespace {

using Parser = std::shared_ptr<LevelAsset> (*)(const engine::json::Json&);

// Gives each record type the same signature, so that one table can hold all the parsers.
template <class T>
std::shared_ptr<LevelAsset> Parse(const engine::json::Json& j) {
  auto record = std::make_shared<T>();
  if (!engine::json::Read(j, *record)) return nullptr;
  return record;
}

// The records the game can play; the other kinds join as their modes are built.
constexpr std::pair<std::string_view, Parser> kParsers[] = {
    {DrawLevelConfig::kType, &Parse<DrawLevelConfig>},
};

}  // namespace

std::string DrawLevelConfig::Anim3() const {
  if (anim2.empty()) return "3";
  // Just the last character is replaced: "idle2" gives "idle3".
  return anim2.substr(0, anim2.size() - 1) + "3";
}

std::string LevelAssetTypeForPath(std::string_view path) {
  // The size test rejects a bare folder path, which names no level.
  for (const auto& kind : kLevelKinds)
    if (path.starts_with(kind.folder) && path.size() > kind.folder.size())
      return fmt::format("{}LevelConfig", kind.prefix);
  return {};
}

LevelAssetLoad LoadLevelAsset(std::string_view path) {
  if (path.empty()) return {nullptr, "no level asset path"};
  const std::string expected = LevelAssetTypeForPath(path);
  if (expected.empty()) return {nullptr, fmt::format("{} is not in a level folder", path)};
  auto j = engine::Resources::LoadJson(path);
  if (!j) return {nullptr, fmt::format("{} is missing or does not parse", path)};
  auto type = j->find("type");
  // A "type" that is not a string is treated like a missing one, so the reads below can rely on a
  // string.
  if (type == j->end() || !type->is_string())
    return {nullptr, fmt::format("{} names no type", path)};
  if (type->get<std::string>() != expected)
    return {nullptr, fmt::format("{} is a {}, but its folder holds {}", path,
                                 type->get<std::string>(), expected)};
  for (const auto& [name, parse] : kParsers) {
    if (name != expected) continue;
    std::shared_ptr<LevelAsset> asset = parse(*j);
    if (!asset) return {nullptr, fmt::format("{} is not a {} record", path, expected)};
    asset->type = expected;
    asset->path = std::string(path);
    // These fields are not read from the file: "NewLevels/Draw/Draw_01" gets the name "Draw_01",
    // and a path without a slash is its own name.
    auto slash = path.find_last_of('/');
    asset->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return {std::move(asset), {}};
  }
  // Reached when the folder and type agree but no parser is listed for that kind.
  return {nullptr, fmt::format("{}: the game cannot play {} levels yet", path, expected)};
}
