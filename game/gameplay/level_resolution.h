// Which level a start plays, worked out before anything changes: the chapter and the level
// index give the real index in the mode's list, the asset index (a Story chapter's first levels
// follow the remote Story order), the asset's path, the loaded asset and the mode that plays it,
// or why none can be played. It needs no scene, so tests call it directly.
//
//   LevelResolution r = ResolveLevel(chapter, 1, data->StoryLevelSort(), GlobalInfo::ModeInfo);
//   if (!r.ok()) spdlog::error("{}", r.error);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct ChapterConfigItem;
struct LevelAsset;
struct ModeInfo;
struct ModeRow;

struct LevelResolution {
  int realLevelIndex = 0;  // the level index + the chapter's first level
  int assetIndex = 0;      // the entry of the mode's level list that is played
  std::string path;
  std::shared_ptr<LevelAsset> asset;
  const ModeRow* mode = nullptr;
  // Something worth a warning that did not stop the start (a Story order entry out of range).
  std::string warning;
  // Why the level cannot be played; empty when it can.
  std::string error;

  bool ok() const { return error.empty(); }
};

// `loaded`, when it is the asset at the level's path, stands in for reading that file again
// (the loading screen reads the first launch's level ahead).
LevelResolution ResolveLevel(const ChapterConfigItem& chapter, int level,
                             std::span<const int32_t> storyLevelSort, const ModeInfo& modes,
                             std::shared_ptr<LevelAsset> loaded = nullptr);
