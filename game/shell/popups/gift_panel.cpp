/*
 * Runs a claim-or-decline choice whose two paths both end in Close, which hides the panel and
 * tells the win popup. A claim passes through two callbacks: the rewarded video adds the coins and
 * pushes the coin flight, and the flight's end calls Close. Either callback can run after the
 * panel has gone, so both reach it through a Ref and test it again.
 */
#include "game/shell/popups/gift_panel.h"

#include <functional>
#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/shell/popups/win_popup.h"
#include "services/ads/game_ads.h"

void GiftPanel::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(winPopup, "/");
  b.Bind(TextCoin, "TextCoin");
  b.Bind(ImgGift, "ImgGift");
  b.Bind(Anim, "ImgGift");
  b.Bind(ClaimButton, "ClaimButton");
  b.Bind(NoButton, "NoButton");
  b.Value("numCoin", numCoin);
}

void GiftPanel::Start() {
  // A repeated Start would add the listeners again, and one tap would then run its handler twice.
  if (wired_) return;
  wired_ = true;
  ZelkFramework::SoundExt::AddClickListener(ClaimButton.get(), [this] { OnClaim(); }, this);
  ZelkFramework::SoundExt::AddClickListener(NoButton.get(), [this] { OnNo(); }, this);
}

void GiftPanel::Show() {
  gameObject()->SetActive(true);
  if (Anim) Anim->Play(engine::StringHash32("GiftBoxOpen"), 0, 0);
  if (TextCoin) TextCoin->SetText(std::to_string(numCoin));
}

void GiftPanel::OnClaim() {
  engine::Ref<GiftPanel> self = this;
  GameAds::ShowReward(
      [self] {
        GiftPanel* panel = self.get();
        GameData* data = GameData::I();
        if (!panel || !data) return;
        const int32_t amount = panel->numCoin;
        // Added before the flight is pushed, because RewardCoinEffectPopup works out its starting
        // counter as the balance less the amount: with numCoin 20, a balance of 100 becomes 120
        // and the counter opens at 100.
        data->AddCoin(amount);
        std::function<void()> done = [self, amount] {
          GameData* d = GameData::I();
          if (GiftPanel* p = self.get(); p && d && d->Coin() >= amount) p->Close();
        };
        ZelkFramework::CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup,
                                           {static_cast<int>(amount), panel->transform()->position(), done});
      },
      "gift_panel", "coin");
}

void GiftPanel::OnNo() { Close(); }

void GiftPanel::Close() {
  gameObject()->SetActive(false);
  if (WinPopup* popup = winPopup.get()) popup->OnGiftPanelClose();
}

void GiftAnimationEvent::PlayOpenSound() {
  if (auto* sound = ZelkFramework::SoundController::I())
    ZelkFramework::SoundExt::PlaySound(sound->getCoin);
}
