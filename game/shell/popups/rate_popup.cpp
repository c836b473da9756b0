/*
 * Records the rating, opens the store page and closes through the hide animation inherited from
 * PopupWithAnim.
 */
#include "game/shell/popups/rate_popup.h"

#include "engine/ui/button.h"
#include "framework/save/save_game_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "services/ads/game_ads.h"

void RatePopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonRate, "Panel/ButtonRate");
}

void RatePopup::Awake() {
  // The base Awake finds or adds the animator that the show and hide states play on.
  PopupWithAnim::Awake();
  ZelkFramework::SoundExt::AddClickListener(ButtonClose.get(), [this] { OnClose(); }, this);
  ZelkFramework::SoundExt::AddClickListener(ButtonRate.get(), [this] { OnRate(); }, this);
}

void RatePopup::OnClose() {
  // Hide sets IsAnimRunning, so a second tap within the 0.2 seconds starts no second hide.
  if (IsAnimRunning) return;
  Hide(kHideSeconds);
}

void RatePopup::OnRate() {
  if (IsAnimRunning) return;
  if (GameData* data = GameData::I()) {
    data->SetIsRated(true);
    data->Save();
  }
  GameAds::RateGame();
  Hide(kHideSeconds);
}
