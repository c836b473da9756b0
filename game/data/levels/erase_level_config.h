// The asset of an Erase level: the picture, whose cover parts (slots named "cover...") hide
// something; the outline of the area to rub (hintLine), the region the rub must stay in, the
// hidden circles a rub must touch and the share of them it needs, and the rub the tutorial
// hand shows; and the content validator's rules for it. `id` is the key of the remote
// force-hint list.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "game/data/levels/stroke_level.h"

struct ContentReport;

// A hidden circle.
struct DrawRegionConfig {
  engine::Vec3 Position;  // world position of the centre
  float Radius = 0;
};
ENGINE_RECORD(DrawRegionConfig, Position, Radius)

struct EraseLevelConfig : StrokeLevel {
  static constexpr const char* kType = "EraseLevelConfig";
  // The level the loading screen warms the Erase picture view up with.
  static constexpr const char* kWarmUpPath = "NewLevels/Erase/Erase_54";

  std::vector<engine::Vec3> tutorialPath;
  std::vector<DrawRegionConfig> drawRegions;
  int32_t percent = 100;
};
ENGINE_RECORD(EraseLevelConfig, type, assetAndroid, assetIos, id, anim1, anim2, description,
              skeletonPosition, hintLine, drawRegionLine, tutorialPath, drawRegions, percent,
              hasAnim3)

// Reads the record; null when it does not read or an outline is beyond the content limit.
std::shared_ptr<LevelAsset> ParseEraseLevel(const engine::json::Json& j);

// The picture's parts that a rub takes away are the slots named "cover", "cover_...".
bool IsCoverSlot(std::string_view slotName);

// The content rules on the record alone: outline, region, circles, percent, tutorial path
// (an error where the level teaches with the built-in lists, else a warning), a rub along the
// tutorial path wins and no tap does, the region fits every portrait view, and the picture has
// its animations and a cover.
void CheckEraseLevelRecord(const EraseLevelConfig& level, ContentReport& report,
                           bool teachesByDefault);
// The same on a loaded asset, its id unique among the Erase levels, and its task line's term.
void CheckEraseLevel(const LevelAsset& asset, ContentReport& report,
                     const LevelCheckContext& context);
