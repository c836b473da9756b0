/*
 * Turns a chapter and a level number into the asset and mode row to play, without touching any
 * running level. Each step feeds the next: real index, asset index, path, asset, mode. A failure
 * from the path on fills error and returns at once, leaving asset and mode null, while a bad Story
 * order entry fills only warning.
 */
#include "game/gameplay/level_resolution.h"

#include <fmt/format.h>

#include "game/data/chapter_config.h"
#include "game/data/levels/level_asset.h"
#include "game/data/mode_info.h"
#include "game/gameplay/modes/mode_table.h"

LevelResolution ResolveLevel(const ChapterConfigItem& chapter, int level,
                             std::span<const int32_t> storyLevelSort, const ModeInfo& modes,
                             std::shared_ptr<LevelAsset> loaded) {
  LevelResolution r;
  r.realLevelIndex = level + chapter.LevelStart;
  r.assetIndex = r.realLevelIndex;
  const ModeInfoItem* modeInfo = modes.GetMode(chapter.Mode);
  if (chapter.Mode == GameMode::Story && r.realLevelIndex >= 0 &&
      static_cast<size_t>(r.realLevelIndex) < storyLevelSort.size()) {
    int sorted = storyLevelSort[static_cast<size_t>(r.realLevelIndex)];
    int count = modeInfo ? static_cast<int>(modeInfo->levels.size()) : 0;
    // With a Story list of 5 levels and the order {3, 7}, real index 0 plays asset 3, while real
    // index 1 gets 7, keeps asset index 1 and sets the warning.
    if (sorted >= 0 && sorted < count)
      r.assetIndex = sorted;
    else
      r.warning = fmt::format(
          "story order entry {} for level {} is outside the Story list ({} levels); playing level "
          "{}",
          sorted, r.realLevelIndex, count, r.realLevelIndex);
  }
  // An unknown mode gives an empty path and so ends in the error below.
  r.path = modeInfo ? modeInfo->GetLevelPath(r.assetIndex) : std::string{};
  if (r.path.empty()) {
    r.error = fmt::format("no level asset at index {}", r.assetIndex);
    return r;
  }
  LevelAssetLoad load = loaded && loaded->path == r.path ? LevelAssetLoad{std::move(loaded), {}}
                                                         : LoadLevelAsset(r.path);
  if (!load.asset) {
    r.error = load.error;
    return r;
  }
  r.mode = FindModeRow(*load.asset);
  if (!r.mode) {
    r.error = fmt::format("no mode plays {}", load.asset->type);
    return r;
  }
  r.asset = std::move(load.asset);
  return r;
}
