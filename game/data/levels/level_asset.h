// Level assets: one JSON file per level under NewLevels/<Kind>/, whose "type" names its record
// ("DrawLevelConfig", ...). The kinds of level are one table (level_asset.cpp): each row names
// the kind's name prefix, folder and record, and, once its mode is built, how its record is
// read and checked. Adding a mode adds its row and its own files beside draw_level_config.*;
// nothing else asks which kind a level is.
//
// Loading checks the type against the folder's kind before anything uses the asset, so a
// missing or mistyped asset is found early and named.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json.h"

struct ContentReport;

struct LevelAsset {
  virtual ~LevelAsset() = default;
  std::string type;
  // Not in the file: the asset's name (the last part of its resource path) and its path.
  std::string name;
  std::string path;
};

// Reports a term the pack's texts lack: (term, what needs it).
using RequireTerm = std::function<void(const std::string&, std::string_view)>;

// What the content validator tells a kind's check about the pack around one asset.
struct LevelCheckContext {
  RequireTerm requireTerm;
  // Some list names the level where it teaches with the built-in tutorial lists: real index 0
  // or 1 of its mode's list, or a Story index the default Story tutorial list holds.
  bool teachesByDefault = false;
  // Claims `id` for the asset among the checked levels of its kind: the path of the level that
  // claimed it first, or "" when it is free (then it is the asset's).
  std::function<std::string(int32_t id)> claimId;
};

// One kind of level.
struct LevelKind {
  std::string_view prefix;  // the start of its levels' names: "Draw"
  std::string_view folder;  // where its assets lie: "NewLevels/Draw/"
  std::string_view type;    // the record its assets hold: "DrawLevelConfig"
  // Reads the record from the asset's JSON; null when it does not read. Null for a kind whose
  // mode is not built yet: its assets do not load.
  std::shared_ptr<LevelAsset> (*parse)(const engine::json::Json&) = nullptr;
  // The content validator's rules on one loaded asset of this kind (it is of this kind's
  // record); null checks nothing.
  void (*check)(const LevelAsset&, ContentReport&, const LevelCheckContext&) = nullptr;
  // A level of this kind that the game loads by path outside every level list (the loading
  // warm-up's); checked as listed levels are. Empty for none.
  std::string_view alsoLoaded;
  // The kind's levels can be played: its assets must exist.
  bool playable() const { return parse != nullptr; }
};

// Every kind, in the order their name prefixes are tested: an EraseMaster level's name begins
// with "Erase" and so resolves to the Erase folder.
std::span<const LevelKind> LevelKinds();
// The kind a level name belongs to, or null when no prefix matches.
const LevelKind* LevelKindOf(std::string_view levelName);
// The kind whose folder holds `path` ("NewLevels/Draw/Draw_01"), or null.
const LevelKind* LevelKindForPath(std::string_view path);
// The resource path of a level by its name; "" when no prefix matches.
std::string LevelPathOf(std::string_view levelName);

// A record read field by field, for the kinds' parse entries.
template <class T>
std::shared_ptr<LevelAsset> ParseLevelRecord(const engine::json::Json& j) {
  auto record = std::make_shared<T>();
  if (!engine::json::Read(j, *record)) return nullptr;
  return record;
}

struct LevelAssetLoad {
  std::shared_ptr<LevelAsset> asset;  // null on failure
  std::string error;                  // why, when it failed
};

// Loads the asset at `path` and checks that its "type" is the one its folder holds and that the
// game can play that kind.
LevelAssetLoad LoadLevelAsset(std::string_view path);
