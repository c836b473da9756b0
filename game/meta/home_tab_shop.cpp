/*
 * Pays for a rewarded video started from the coin pack. A click only asks for the ad; the ad's
 * callback leads to OnRewarded, which sets the used flag, adds the coins to GameData and opens the
 * popup that flies them from the icon.
 */
#include "game/meta/home_tab_shop.h"

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "services/ads/game_ads.h"

void BaseShopItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.BindOptional(ImgIcon, "ImgIcon");
  b.BindOptional(ButtonWatchAds, "ButtonWatch");
  b.BindOptional(TextWatch, "ButtonWatch/Label");
  b.Value("IsMore", IsMore);
  b.Value("DisableShow", DisableShow);
}

void AdsCoinPack::BindLayout(engine::ui::LayoutBinder& b) {
  // The base binds the icon and button as optional; binding them again below makes them required
  // for this pack.
  BaseShopItem::BindLayout(b);
  b.Bind(ImgIcon, "ImgIcon");
  b.Bind(ButtonWatchAds, "ButtonWatch");
  b.Bind(notify, "Notify");
}

void AdsCoinPack::Start() {
  GameData* data = GameData::I();
  // The badge shows until the first reward sets the flag, and stays hidden without GameData.
  if (notify) notify->SetActive(data && !data->IsUseFreeAdsCoin());
  engine::Ref<AdsCoinPack> self = this;
  if (ButtonWatchAds)
    ZelkFramework::SoundExt::AddClickListener(
        ButtonWatchAds.get(),
        [self] {
          // The reward arrives later, from the ad; the pack may be gone by then.
          GameAds::ShowReward(
              [self] {
                if (self) self->OnRewarded();
              },
              "shop", "free_coin");
        },
        this);
}

void AdsCoinPack::OnRewarded() {
  GameData* data = GameData::I();
  // Without GameData nothing is paid, so no flight is shown either.
  if (!data) return;
  data->SetIsUseFreeAdsCoin(true);
  GameData::OnAdsCoinUsed.Invoke();
  if (notify) notify->SetActive(false);
  // Paid now; the flight tells the coin bar when its first coin lands.
  data->AddCoinWithoutEvent(kCoins);
  const engine::Vec3 from = ImgIcon ? ImgIcon->transform()->position() : engine::Vec3{};
  ZelkFramework::CanvasManager::Push(
      GlobalInfo::RewardCoinEffectPopup,
      {static_cast<int>(kCoins), from, std::function<void()>([] {})});
}
