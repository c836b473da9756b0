// The content validator's rules for the house floors: ids, prices, incomes, animations,
// walking ranges, thresholds, caps, the tutorial's first character and the objects' names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/data/content_report.h"
#include "game/data/floor_configs.h"

struct FloorCheckHooks {
  // Whether the text pack has a term.
  std::function<bool(const std::string& term)> hasTerm;
  // Checks a sprite path for `owner`, breaking `rule` when it is empty.
  std::function<void(const std::string& path, std::string_view owner, const char* rule)>
      checkSprite;
};

void CheckFloorConfigs(const FloorConfigs& floors, ContentReport& report,
                       const FloorCheckHooks& hooks);
