/*
 * Holds the game while open and offers resume or home. Init begins the hold, and both Pop and
 * OnDisable end it, so a close that bypasses Pop still releases it. Home drops the hold first,
 * closes the popup, and leaves the level or the minigame from inside an ad callback.
 */
#include "game/shell/popups/pause_popup.h"

#include "engine/ui/button.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "services/ads/game_ads.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

void PausePopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonMenu, "Panel/ButtonMenu");
}

void PausePopup::Awake() {
  ZelkFramework::SoundExt::AddClickListener(ButtonClose.get(), [this] { OnResume(); }, this);
  ZelkFramework::SoundExt::AddClickListener(ButtonMenu.get(), [this] { OnHome(); }, this);
}

void PausePopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  hold_.Begin();
}

void PausePopup::Pop() {
  BaseUIMenu::Pop();
  hold_.End();
}

// The hold's end sets the time scale to 1 and starts the level's DelaySetPlay.
void PausePopup::OnResume() { Pop(); }

namespace {

void GoHome() {
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

}  // namespace

void PausePopup::OnHome() {
  // Leaving: time runs again, play is not given back.
  hold_.Drop();
  Pop();
  LevelManager* levels = LevelManager::I();
  if (levels && levels->inMinigame) {
    // The callbacks capture nothing and look the managers up again, since they run after this
    // popup has been popped.
    GameAds::ShowFull(
        [] {
          LevelManager* lm = LevelManager::I();
          GameData* data = GameData::I();
          // With unclaimed coins, say 5, the reward popup opens and this callback returns without
          // stopping the minigame or pushing home; with 0 it stops the minigame and goes home.
          if (data && data->AmountCoinMinigame() > 0) {
            CanvasManager::Push(GlobalInfo::RewardCloseMiniGamePopup);
            return;
          }
          if (lm) lm->StopMinigame();
          GoHome();
        },
        "back_home", "pause_popup_inMinigame", 100);
    return;
  }
  GameAds::ShowFull(
      [] {
        if (LevelManager* lm = LevelManager::I()) lm->StopGame();
        GoHome();
      },
      "back_home", "pause_popup", 100);
}
