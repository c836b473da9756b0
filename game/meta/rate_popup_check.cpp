/*
 * Subscribes to level starts and runs one coroutine for each, which waits, checks the state afresh
 * and only then opens the popup. The session number taken at the start ties it to that level.
 */
#include "game/meta/rate_popup_check.h"

#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

void RatePopupCheck::Awake() {
  startSub_ = LevelRoad::OnStartGame.Connect(
      [this](const LevelStarted&) {
        if (LevelManager* levels = LevelManager::I()) StartCoroutine(CRCheck(levels->session()));
      },
      this);
}

engine::Routine RatePopupCheck::CRCheck(uint64_t session) {
  co_await engine::NextFrame();
  // A missing LevelManager also ends the wait; the test below then stops the coroutine.
  co_await engine::WaitUntil{[] {
    LevelManager* levels = LevelManager::I();
    return !levels || !levels->hasShowMissionPopup;
  }};
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  // A level left before now asks nothing.
  if (!levels || levels->session() != session || !data || data->IsRated()) co_return;
  if (!levels->CurrentChapter || levels->CurrentChapter->Mode != GameMode::Story) co_return;
  const int level = levels->realLevelIndex;
  // The index counts from 0, while the shown mark is kept under level + 1, so 4 is marked as 5.
  if (level != 4 && level != 14) co_return;
  if (data->IsPopupShowed(GameMode::Story, level + 1)) co_return;
  data->MarkPopupShowed(GameMode::Story, level + 1);
  ZelkFramework::CanvasManager::Push(GlobalInfo::RatePopup);
  data->Save();
  // At once, not at the next autosave: a game killed before it must not ask again.
  ZelkFramework::SaveGameManager::I().Save(true, false, true);
}
