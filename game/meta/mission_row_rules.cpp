/*
 * Works out which star a mission row shows and how its progress reads, from the values passed in
 * alone.
 */
#include "game/meta/mission_row_rules.h"

#include <algorithm>

#include "game/data/mission_rules.h"

namespace mission_rows {

int ShownStar(const SaveGameData& data, const MissionConfig& config, NameMission name) {
  const MissionInfor* info = missions::Info(config, name);
  const auto* stars = missions::Stars(data, name);
  if (!info || !stars) return 0;
  const int count = static_cast<int>(std::min(info->starInfors.size(), stars->size()));
  if (count == 0) return 0;
  // A claimable star goes before an earlier unfinished one; with all claimed, the last star stays.
  for (int i = 0; i < count; ++i)
    if (missions::IsClaimable(data, config, name, i)) return i;
  for (int i = 0; i < count; ++i)
    if (!(*stars)[static_cast<size_t>(i)]) return i;
  return count - 1;
}

std::string ProgressText(int progress, int target) {
  return std::to_string(std::min(std::max(progress, 0), target)) + "/" + std::to_string(target);
}

// An offset from the full position: 3 of 4 with travel 385 gives -96.25, no progress -385.
float BarX(int progress, int target, float travel) {
  if (target <= 0) return 0.0f;
  const float shown = static_cast<float>(std::clamp(progress, 0, target));
  return (shown / static_cast<float>(target) - 1.0f) * travel;
}

}  // namespace mission_rows
