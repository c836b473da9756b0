/*
 * Carries out the chosen way out of the minigame. Only the way home stops the minigame and closes
 * its menu here; the other two push a popup and leave both as they are.
 */
#include "game/meta/minigame/minigame_leave.h"

#include <spdlog/spdlog.h>

#include "framework/ui/canvas_manager.h"
#include "game/data/chapter_config.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

namespace minigame {

void LeaveForHome() {
  if (LevelManager* levels = LevelManager::I()) levels->StopMinigame();
  // Popped before the push below: once the home menu is open, the current menu of this layer could
  // be that one.
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  spdlog::info("minigame: left for {}", GlobalInfo::HomeMenu);
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

void PushNextChapter(ChapterConfigItem* next) {
  // With no next chapter, nothing opens.
  if (!next) return;
  CanvasManager::Push(GlobalInfo::ModeInfoPopup, {next, next->IsAdsMode()});
}

void Leave(LeaveTo where) {
  switch (where) {
    case LeaveTo::RewardPopup:
      CanvasManager::Push(GlobalInfo::RewardCloseMiniGamePopup);
      break;
    case LeaveTo::NextChapterPopup: {
      LevelManager* levels = LevelManager::I();
      PushNextChapter(levels ? levels->nextChapter : nullptr);
      break;
    }
    case LeaveTo::Home:
      LeaveForHome();
      break;
  }
}

}  // namespace minigame
