/*
 * Offers two ways on from a won level. Claiming swaps this popup for the reward popup, which does
 * the paying. Watching a video starts the level at the saved current index instead and leaves the
 * pending amounts as they are.
 */
#include "game/meta/minigame/minigame_rock_win_popup.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "services/ads/game_ads.h"

void MinigameRockWinPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonClaim, "Panel/ButtonClaim");
  b.Bind(buttonWatch, "Panel/ButtonWatch");
  b.Bind(amountCoin, "Panel/Rewards/Coin/Amount");
  b.Bind(amountHint, "Panel/Rewards/Hint/Amount");
}

void MinigameRockWinPopup::Awake() {
  using ZelkFramework::SoundExt;
  SoundExt::AddClickListener(
      buttonClaim.get(), [this] { OnClaim(); }, this);
  SoundExt::AddClickListener(
      buttonWatch.get(), [this] { UseAds(); }, this);
}

void MinigameRockWinPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // Only shown here: the counters moved on once, when the level was won.
  GameData* data = GameData::I();
  if (amountCoin) amountCoin->SetText(std::to_string(data ? data->AmountCoinMinigame() : 0));
  if (amountHint) amountHint->SetText(std::to_string(data ? data->AmountHintMinigame() : 0));
}

void MinigameRockWinPopup::OnClaim() {
  Pop();
  ZelkFramework::CanvasManager::Push(GlobalInfo::RewardCloseMiniGamePopup);
}

void MinigameRockWinPopup::UseAds() {
  engine::Ref<MinigameRockWinPopup> self = this;
  GameAds::ShowReward(
      [self] {
        LevelManager* levels = LevelManager::I();
        GameData* data = GameData::I();
        // The minigame may have been left while the video ran. Then no level starts, but a popup
        // that is still open closes all the same.
        if (levels && data && levels->inMinigame)
          levels->StartMiniGame(data->IndexLevelMinigameCurrent());
        // The Ref guards against a popup destroyed in the meantime, and the activeSelf test keeps
        // one that is already hidden from being popped again.
        if (MinigameRockWinPopup* popup = self.get())
          if (popup->gameObject()->activeSelf()) popup->Pop();
      },
      GlobalInfo::MinigameRockWinPopup, "NextPlayMinigame");
}
