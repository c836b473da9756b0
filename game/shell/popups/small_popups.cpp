/*
 * Runs three popups: an offer of coins for a rewarded video, a notice that only closes, and a lose
 * popup that waits and then goes home. The first two begin a play hold in Init and end it in Pop
 * or when disabled. The coin offer and the lose popup also number their openings, so that a reward
 * or a coroutine begun in one opening can tell when it has outlived it.
 */
#include "game/shell/popups/small_popups.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "services/ads/game_ads.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;
using ZelkFramework::SoundExt;

namespace {

// The liveness test has to come first, as gameObject() is read only on a menu that passed it. A
// live but inactive menu counts as closed.
bool IsOpen(const ZelkFramework::BaseUIMenu* menu) {
  return engine::IsAlive(menu) && menu->gameObject()->activeInHierarchy();
}

}  // namespace

// --- Not enough coins ---

void NotEnoughCoinPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonWatch, "Panel/ButtonWatch");
  b.Bind(ImgCoin, "Panel/ImgCoin");
  b.BindOptional(TextPrice, "Panel/TextPrice");
}

void NotEnoughCoinPopup::Awake() {
  SoundExt::AddClickListener(ButtonClose.get(), [this] { Pop(); }, this);
  SoundExt::AddClickListener(ButtonWatch.get(), [this] { OnWatch(); }, this);
}

void NotEnoughCoinPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  ++opening_;
  // Without the argument the amount is 0, which any balance from 0 up meets, so the first reward
  // is enough to close the popup.
  needAmount = ZelkFramework::ArgAt<int32_t>(initParams, 0, 0);
  if (!ZelkFramework::HasArg(initParams, 0))
    spdlog::error("{}: pushed without the amount needed", UIIdentifier);
  if (TextPrice) TextPrice->SetText(std::to_string(needAmount));
  hold_.Begin();
}

void NotEnoughCoinPopup::Pop() {
  BaseUIMenu::Pop();
  hold_.End();
}

void NotEnoughCoinPopup::OnWatch() {
  // The callback holds a Ref and the number of this opening instead of "this", because the video
  // can end after the popup has closed or opened again.
  engine::Ref<NotEnoughCoinPopup> self = this;
  const uint64_t opening = opening_;
  GameAds::ShowReward(
      [self, opening] {
        GameData* data = GameData::I();
        if (!data) return;
        NotEnoughCoinPopup* popup = self.get();
        // A reward that comes back after its popup closed (or opened again) still pays, with
        // the coins-changed event every coin bar follows, and opens nothing.
        if (!popup || !IsOpen(popup) || popup->opening_ != opening) {
          data->AddCoin(kCoinsPerVideo);
          return;
        }
        const int64_t sum = static_cast<int64_t>(data->Coin()) + kCoinsPerVideo;
        // The sum is made in 64 bits and capped: 2147483645 coins plus 10 would be 2147483655, and
        // 2147483647 is stored.
        data->SetCoin(static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max())));
        // Handed to the coin effect, so it repeats the checks: the popup may have changed since
        // the reward. With 25 needed and 8 owned, the first video gives 18 and the popup stays;
        // the second gives 28 and it closes.
        std::function<void()> done = [self, opening] {
          NotEnoughCoinPopup* p = self.get();
          GameData* d = GameData::I();
          if (!p || !d || !IsOpen(p) || p->opening_ != opening) return;
          if (d->Coin() >= p->needAmount) p->Pop();
        };
        engine::Vec3 from = popup->ImgCoin ? popup->ImgCoin->transform()->position() : engine::Vec3{};
        CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup, {kCoinsPerVideo, from, done});
      },
      "not_enough_coin_popup", "coin");
}

// --- No rewarded ad ready ---

void NoRewardAdsPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.BindOptional(ButtonOk, "Panel/ButtonOk");
}

void NoRewardAdsPopup::Awake() {
  SoundExt::AddClickListener(ButtonClose.get(), [this] { Pop(); }, this);
  if (ButtonOk) SoundExt::AddClickListener(ButtonOk.get(), [this] { Pop(); }, this);
}

void NoRewardAdsPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  hold_.Begin();
}

void NoRewardAdsPopup::Pop() {
  BaseUIMenu::Pop();
  hold_.End();
}

// --- Lose ---

void LosePopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  // The number is raised before it is passed, so the coroutine carries the number of its own
  // opening.
  StartCoroutine(CRGoHome(++opening_));
}

engine::Routine LosePopup::CRGoHome(uint64_t opening) {
  co_await engine::WaitForSecondsRealtime{kDelay};
  // After a close and a new opening within the wait, the older coroutine finds another number and
  // stops; the newer one does the work after its own full delay.
  if (opening != opening_ || !IsOpen(this)) co_return;
  if (LevelManager* levels = LevelManager::I()) levels->StopGame();
  Pop();
  // The menu is looked up before the home screen is pushed, so the one closed here is the one that
  // was current until then.
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}
