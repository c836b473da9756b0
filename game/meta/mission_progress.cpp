#include "game/meta/mission_progress.h"

#include "engine/core/time.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_road.h"

namespace {

void Advance(NameMission name) {
  if (MissionManager* missions = MissionManager::I())
    missions->UpdateMissionProgress(name, 1, missions->GetMissionStarIndex(name), true);
}

}  // namespace

bool TimeStarDue(float played, int star, const std::array<float, 4>& thresholds) {
  return star >= 0 && star < static_cast<int>(thresholds.size()) &&
         played >= thresholds[static_cast<size_t>(star)];
}

void MissionProgress::Awake() {
  ManualSingletonComponent::Awake();
  hintSub_ = LevelRoad::OnHintUsed.Connect([] { Advance(NameMission::Hint); }, this);
}

void MissionProgress::Update() {
  if (!countPlayTime) return;
  timePlayGame += engine::Time::deltaTime();
  MissionManager* missions = MissionManager::I();
  if (!missions) return;
  int star = missions->GetMissionStarIndex(NameMission::Time);
  // The mission ignores the call once the star is full, so it repeats harmlessly (and without
  // allocating) until the star moves on and the next one is compared with the same total.
  if (TimeStarDue(timePlayGame, star, timeGetMission))
    missions->UpdateMissionProgress(NameMission::Time, 1, star, true);
}
