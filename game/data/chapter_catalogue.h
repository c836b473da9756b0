// The chapter catalogue: every chapter of the chapter assets, the home screen's curated rows,
// the level totals of those rows, and the look-ups the flow uses to find a chapter. Built once
// from the assets; the lists point into the chapter slots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/chapter_assets.h"
#include "game/data/chapter_config.h"
#include "game/data/game_mode.h"
#include "game/data/hash_tag_config.h"

// The k-th chapter (from 0) of a mode's asset, as the curated home rows name them.
struct CuratedChapter {
  GameMode mode;
  int index;
  bool unlockByAds;
};

// The home screen's new-games and recommended rows; every chapter in them counts for that row.
inline constexpr std::array<CuratedChapter, 7> kNewGameChapters = {{
    {GameMode::Xray, 0, false},
    {GameMode::EraseMaster, 0, false},
    {GameMode::Draw, 0, true},
    {GameMode::Word, 0, false},
    {GameMode::Erase, 0, false},
    {GameMode::Draw, 1, true},
    {GameMode::EraseMaster, 2, false},
}};
inline constexpr std::array<CuratedChapter, 6> kRecommendChapters = {{
    {GameMode::Word, 1, false},
    {GameMode::Xray, 1, false},
    {GameMode::EraseMaster, 1, true},
    {GameMode::Draw, 2, false},
    {GameMode::Erase, 1, false},
    {GameMode::Xray, 2, true},
}};

class ChapterCatalogue {
 public:
  ChapterCatalogue() = delete;

  // The chapter catalogue, built by PrepareChapterData. The lists point into the slots.
  static inline std::array<std::optional<ChapterConfig>, kGameModeCount> ChapterConfigBase;
  static inline std::vector<ChapterConfigItem*> AllChapterItems;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_NewGame;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_Recommend;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_ModeNewAndRecommend;
  static inline ::HashTagConfig HashTagConfig;
  static inline bool isChapterDataLoaded = false;

  // Level totals of the home rows, set when the catalogue is built; the level flow reads them.
  static inline int32_t numberLevelModeNewgame = 0;
  static inline int32_t numberLevelModeRecommend = 0;
  static inline int32_t numberLevelModeStory = 0;

  // Builds the catalogue from the assets once; later calls return at once.
  static void PrepareChapterData();
  // Builds the catalogue from assets already read, then aligns the player's progress.
  static void BuildChapterData(ChapterAssets assets, ::HashTagConfig tags);
  // Forgets the catalogue so it can be built again (tests, the content validator).
  static void ClearChapterData();

  // The first chapter of `mode` whose range holds `levelIndex`, or null.
  static ChapterConfigItem* GetChapterByModeAndLevel(GameMode mode, int levelIndex);
  // The first Story, new-games or recommended chapter whose first level is not won, or null.
  static ChapterConfigItem* GetNextChapterToPlay(const ChapterConfigItem* currentChapter);
  static int GetNumberLevelInMode(const std::vector<ChapterConfigItem*>& list);
  static int GetNumberLevelFinish(const std::vector<ChapterConfigItem*>& list);
  // The first chapter of a locked mode whose trial was not opened by an ad, else the last.
  static ChapterConfigItem* GetChapterTry(const std::vector<ChapterConfigItem*>& list);
  // The k-th chapter of a mode's asset, or null.
  static ChapterConfigItem* GetChapter(GameMode mode, int index);
};
