/*
 * Offers coins for a rewarded video, or a way out without them. Init opens a numbered session, and
 * OnClaim carries that number through the video so that OnReward can tell whether its showing is
 * still open. Both ways out run the caller's action through RunOnClose.
 */
#include "game/meta/coin_reward_popup.h"

#include <spdlog/spdlog.h>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "services/ads/game_ads.h"

void CoinRewardPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClaim, "Panel/ButtonClaim");
  b.Bind(ButtonNo, "Panel/ButtonNo");
}

void CoinRewardPopup::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      ButtonClaim.get(), [this] { OnClaim(); }, this);
  ZelkFramework::SoundExt::AddClickListener(
      ButtonNo.get(), [this] { OnDecline(); }, this);
}

void CoinRewardPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // A video started in session 3 and paid in session 4 adds its coins but leaves session 4 open.
  ++session_;
  const auto* action = ZelkFramework::ArgPtr<std::function<void()>>(args, 0);
  OnClose = action ? *action : std::function<void()>{};
  // The decline button cannot be pressed before it has grown in.
  engine::Transform* no = ButtonNo->transform();
  // A tween left from an earlier showing would fight the reset scale. The button is full size 1.7
  // + 0.3 = 2 s after this.
  engine::Tweens::Kill(no);
  no->SetLocalScale({0, 0, 1});
  engine::Tweens::Scale(no, 1.0f, kDeclineGrow).SetDelay(kDeclineDelay);
}

void CoinRewardPopup::OnClaim() {
  // The video may outlast the popup, so the callback holds a checked reference, not `this`.
  engine::Ref<CoinRewardPopup> self(this);
  const uint64_t session = session_;
  GameAds::ShowReward(
      [self, session] {
        if (CoinRewardPopup* popup = self.get())
          popup->OnReward(session);
        else if (GameData* data = GameData::I())
          data->AddCoin(kRewardCoins);  // the popup is gone; the reward still pays
      },
      "CoinRewardPopup", "Coin");
}

void CoinRewardPopup::OnReward(uint64_t session) {
  if (GameData* data = GameData::I()) data->AddCoin(kRewardCoins);
  spdlog::info("coin reward: +{} coins", kRewardCoins);
  // A late reward (after a decline, or from an earlier showing) pays and does nothing more.
  if (session != session_ || !gameObject()->activeSelf()) return;
  RunOnClose();
  Pop();
}

void CoinRewardPopup::OnDecline() {
  Pop();
  RunOnClose();
}

void CoinRewardPopup::RunOnClose() {
  // Moved out and cleared before the call, so the action cannot run twice, even if it leads back
  // here.
  auto action = std::move(OnClose);
  OnClose = nullptr;
  if (action) action();
}
