#include "game/meta/coin_reward_step.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <memory>

#include "engine/core/app.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_road.h"

void CoinRewardStep::Awake() { LevelRoad::BeforeWinPopup = &CoinRewardStep::CRHold; }

void CoinRewardStep::OnDestroy() {
  if (LevelRoad::BeforeWinPopup == &CoinRewardStep::CRHold) LevelRoad::BeforeWinPopup = nullptr;
}

engine::Routine CoinRewardStep::CRHold(LevelWon won) {
  GameData* data = GameData::I();
  if (!won.isNew || !data || data->CountLevelProgress() % 10 != 0) co_return;
  // The popup runs the action when it closes; the win popup comes in the same frame.
  auto closed = std::make_shared<bool>(false);
  std::function<void()> next = [closed] { *closed = true; };
  if (!ZelkFramework::CanvasManager::Push(GlobalInfo::CoinRewardPopup, {next})) {
    // Nothing would ever close it: the win popup comes now.
    spdlog::error("coin reward: the popup cannot be built; the level goes on without it");
    co_return;
  }
  // A named awaitable: g++ 12 destroys a temporary one that owns captures twice.
  engine::WaitUntil untilClosed{[closed] { return *closed; }};
  co_await untilClosed;
}
