// Chapters: one chapter asset per mode in "Data/ChaptersV2", each a list of chapters that
// cover ranges of their mode's level list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/game_mode.h"

// The home row a chapter counts for when it is started.
enum class NameMode : int32_t { OtherMode = 0, NewGame = 1, Recommend = 2, Story = 3 };

enum class IconSize : int32_t { Small = 0, Horizontal = 1, Vertical = 2 };

struct ChapterConfigItem {
  std::vector<std::string> HashTag;
  bool UnlockByAds = false;
  GameMode Mode = GameMode::Erase;
  // Icon frames as sprite resource paths.
  std::vector<std::string> SmallIconArray;
  std::vector<std::string> HorizontalIconArray;
  std::vector<std::string> VerticalIconArray;
  std::string ChapterName;
  std::string ChapterKey;
  std::string animName;
  std::string ChapterDescription;
  std::string ChapterLongDescription;
  std::string ChapterView;
  int16_t LevelStart = 0;
  int16_t LevelCount = 0;
  NameMode nameMode = NameMode::OtherMode;
  int32_t ChapterHash = 0;

  std::string GetKeyTitle() const { return ChapterKey + "Title"; }
  std::string GetKeyDes() const { return ChapterKey + "Des"; }
  std::string GetKeyLongDes() const { return ChapterKey + "LongDes"; }
  const std::vector<std::string>& GetIcon(IconSize size) const;
  const std::vector<std::string>& GetIconBig() const { return HorizontalIconArray; }
  const std::vector<std::string>& GetIconSmall() const { return SmallIconArray; }
  // No chapter needs an ad to be played.
  bool IsAdsMode() const { return false; }
  // Whether the mode's level index lies in this chapter's range.
  bool HoldsLevel(int levelIndex) const {
    return levelIndex >= LevelStart && levelIndex < LevelStart + LevelCount;
  }
};
ENGINE_RECORD(ChapterConfigItem, HashTag, UnlockByAds, Mode, SmallIconArray, HorizontalIconArray,
              VerticalIconArray, ChapterName, ChapterKey, animName, ChapterDescription,
              ChapterLongDescription, ChapterView, LevelStart, LevelCount, nameMode, ChapterHash)

struct ChapterConfig {
  std::vector<ChapterConfigItem> Chapters;

  // Sets every chapter's hash from its name; run whenever an asset is loaded or copied, so a
  // hash written into the asset by hand is never trusted.
  void ComputeHashes();
};
ENGINE_RECORD(ChapterConfig, Chapters)
