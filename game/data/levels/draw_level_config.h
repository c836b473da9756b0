// The asset of a Draw level: the picture, the outline the player traces (hintLine, world
// points), the region the stroke must stay in, and the reference length of the stroke; and
// the content validator's rules for it.
#pragma once

#include <cstdint>

#include "engine/core/json.h"
#include "game/data/levels/stroke_level.h"

struct ContentReport;

struct DrawLevelConfig : StrokeLevel {
  static constexpr const char* kType = "DrawLevelConfig";

  float hintLength = 0;
  int32_t minPercent = 50;
  int32_t maxPercent = 200;
};
ENGINE_RECORD(DrawLevelConfig, type, assetAndroid, assetIos, id, anim1, anim2, description,
              skeletonPosition, hintLine, drawRegionLine, hintLength, minPercent, maxPercent,
              hasAnim3)

// Reads a Draw level's record; null (logged) when it does not read or when an outline has more
// points than the loaders take.
std::shared_ptr<LevelAsset> ParseDrawLevel(const engine::json::Json& j);

// The content rules: the outline has a length and at least two points, the region holds the
// whole outline, a stroke along the outline wins by the length rule, and the picture has the
// animations the level names.
void CheckDrawLevelRecord(const DrawLevelConfig& level, ContentReport& report);
// The same on a loaded asset, and the task line's term (named like the asset).
void CheckDrawLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context);
