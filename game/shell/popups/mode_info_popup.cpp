/*
 * Shows one chapter and carries the player's choice into the level flow. Init stores the chapter
 * and the trial flag and picks which buttons are visible; the play handlers report the action,
 * choose a level index and meet in GoToPlay, which decides how to start from where the player is.
 * The trial path goes through a rewarded video, so its callback checks that the same opening is
 * still on screen before it touches the popup.
 */
#include "game/shell/popups/mode_info_popup.h"

#include <spdlog/spdlog.h>

#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_index.h"
#include "game/gameplay/level_manager.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_tracking.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;
using ZelkFramework::SoundExt;

void ModeInfoPopup::BindLayout(engine::ui::LayoutBinder& b) {
  view.Bind(b);
  b.Bind(chapterDescription, "Panel/ChapterDescription");
  b.Bind(buttonClose, "Panel/ButtonClose");
  b.Bind(buttonPlay, "Panel/ButtonPlay");
  b.Bind(buttonReplay, "Panel/ButtonReplay");
  b.Bind(buttonTryNow, "Panel/ButtonTryNow");
}

void ModeInfoPopup::Awake() {
  SoundExt::AddClickListener(buttonClose.get(), [this] { OnClose(); }, this);
  SoundExt::AddClickListener(buttonPlay.get(), [this] { OnPlay(); }, this);
  SoundExt::AddClickListener(buttonReplay.get(), [this] { OnReplay(); }, this);
  SoundExt::AddClickListener(buttonTryNow.get(), [this] { OnTryNow(); }, this);
}

void ModeInfoPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  // Numbers this opening so a late video callback can tell it from a later one: if the video began
  // in opening 3 and the popup was closed and pushed again as 4, the callback still holds 3 and
  // starts no level.
  ++opening_;
  IsShow = true;
  currentConfig = ZelkFramework::ArgAt<ChapterConfigItem*>(initParams, 0, nullptr);
  tryNow = ZelkFramework::ArgAt<bool>(initParams, 1, false);
  unlock = nullptr;
  if (!currentConfig) {
    spdlog::error("{}: pushed without a chapter; it closes", UIIdentifier);
    // Pop also puts IsShow back to false after it was set above.
    Pop();
    return;
  }
  view.Show(*currentConfig);
  if (chapterDescription) chapterDescription->SetTerm(currentConfig->GetKeyLongDes());
  if (buttonPlay) buttonPlay->gameObject()->SetActive(!tryNow);
  if (buttonReplay) buttonReplay->gameObject()->SetActive(!tryNow);
  if (buttonTryNow) buttonTryNow->gameObject()->SetActive(tryNow);
}

void ModeInfoPopup::Pop() {
  BaseUIMenu::Pop();
  IsShow = false;
}

void ModeInfoPopup::HandleSafeChoice() {
  if (buttonClose) buttonClose->Click();
}

void ModeInfoPopup::Track(const std::string& action) const {
  if (!currentConfig) return;
  // FromHome() is asked at the moment of the call, so the handlers track before they leave the
  // screen.
  GameTracking::Tracking_MODE_INFO_POPUP(currentConfig->Mode, action,
                                         chapter_popups::FromHome() ? "home" : "ingame");
}

void ModeInfoPopup::OnClose() {
  Track("close");
  GoToMenu();
}

void ModeInfoPopup::OnPlay() {
  GameData* data = GameData::I();
  if (!currentConfig || !data) return;
  Track("play");
  GoToPlay(SavedLevelToPlay(*data, *currentConfig), false);
}

void ModeInfoPopup::OnReplay() {
  Track("replay");
  GoToPlay(0, false);
}

void ModeInfoPopup::OnTryNow() {
  engine::Ref<ModeInfoPopup> self = this;
  const uint64_t opening = opening_;
  ChapterConfigItem* chapter = currentConfig;
  GameAds::ShowReward(
      [self, opening, chapter] {
        GameData* data = GameData::I();
        if (!chapter || !data) return;
        // What the video earned is the player's even when the popup has gone meanwhile.
        LevelUnlockHolder& holder = data->GetUnlockInfo(*chapter);
        holder.AdsWatched = true;
        data->Save();
        ModeInfoPopup* popup = self.get();
        // Starting the level needs the popup alive, shown, active and in the opening that asked
        // for the video. IsShow is shared by the whole class, so it cannot identify the opening by
        // itself.
        if (!popup || !IsShow || !popup->gameObject()->activeInHierarchy() ||
            popup->opening_ != opening)
          return;
        popup->Track("try");
        popup->unlock = &holder;
        popup->GoToPlay(FirstUnfinishedLevel(*data, *chapter), false);
        if (MissionManager* missions = MissionManager::I())
          missions->UpdateMissionProgress(
              NameMission::NewGame, 1, missions->GetMissionStarIndex(NameMission::NewGame), true);
      },
      GlobalInfo::HomeMenu, "try_new_mode");
}

void ModeInfoPopup::GoToMenu() {
  chapter_popups::GoToMenu([this] { Pop(); });
}

void ModeInfoPopup::GoToPlay(int levelIndex, bool tryMode) {
  ChapterConfigItem* chapter = currentConfig;
  if (!chapter) return;
  const int level = ClampLevelIndex(*chapter, levelIndex);
  if (chapter_popups::FromHome()) {
    chapter_popups::StartFromHome(chapter, level, tryMode);
    return;
  }
  // Over a level the popup closes first, and a running minigame is stopped before the chapter
  // starts the way it does from home. Otherwise the remaining popups are cleared and the old level
  // is stopped before StartGame, so two runs do not overlap.
  Pop();
  LevelManager* levels = LevelManager::I();
  if (!levels) return;
  if (levels->inMinigame) {
    levels->StopMinigame();
    chapter_popups::StartFromHome(chapter, level, tryMode);
    return;
  }
  CanvasManager::PopAllLayer(eUILayer::Popup);
  levels->StopGame();
  levels->StartGame(chapter, level, tryMode);
}
