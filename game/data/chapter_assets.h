// Reading the chapter assets of "Data/ChaptersV2" into one slot per mode. A broken asset is
// reported and skipped, so the game builds its catalogue from what is sound.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/json.h"
#include "game/data/chapter_config.h"
#include "game/data/content_report.h"
#include "game/data/game_mode.h"

inline constexpr std::string_view kChaptersFolder = "Data/ChaptersV2";

struct ChapterAssets {
  // Slot m holds the asset of GameMode m.
  std::array<std::optional<ChapterConfig>, kGameModeCount> slots;
};

class ChapterAssetReader {
 public:
  explicit ChapterAssetReader(ContentReport& report) : report_(report) {}
  // One asset file: `asset` is its parsed text, or nullopt when it could not be read. Its slot
  // is the mode of its first chapter.
  void Add(std::string_view path, const std::optional<engine::json::Json>& asset);
  // The slots, without chapters whose name an earlier chapter (in slot order) already has.
  ChapterAssets Finish();

 private:
  ContentReport& report_;
  ChapterAssets assets_;
  std::array<std::string, kGameModeCount> paths_;
};

// Reads every asset of the chapters folder, in sorted order, through the resources.
ChapterAssets LoadChapterAssets(ContentReport& report);
