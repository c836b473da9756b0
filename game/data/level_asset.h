// Level assets: one JSON file per level under NewLevels/<Kind>/, whose "type" names its record
// ("DrawLevelConfig", ...). Loading checks the type against the folder's kind before anything
// uses the asset, so a missing or mistyped asset is found early and named.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"

struct LevelAsset {
  virtual ~LevelAsset() = default;
  std::string type;
  // Not in the file: the asset's name (the last part of its resource path) and its path.
  std::string name;
  std::string path;
};

struct LevelAssetLoad {
  std::shared_ptr<LevelAsset> asset;  // null on failure
  std::string error;                  // why, when it failed
};

// The record type a level path's folder holds: "NewLevels/Draw/Draw_01" -> "DrawLevelConfig";
// "" for a path outside the level folders.
std::string LevelAssetTypeForPath(std::string_view path);

// Loads the asset at `path` and checks that its "type" is the one its folder holds and that the
// game knows that record.
LevelAssetLoad LoadLevelAsset(std::string_view path);
