/*
 * Shows one object for sale and carries its purchase from the button press to the refresh of shop
 * and floor. Init copies the object and paints the row; later coin changes repaint it through
 * UpdateState. The popup sets isInSide and restarts the countdown when the row enters the view,
 * and Update runs that countdown to show the hand, which the rows share through currentHandNotify.
 * A coin purchase and a video reward meet in the static Unlock, which works from copies and needs
 * no row.
 */
#include "game/meta/floor_shop_item.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/floor_shop_item_theme.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_shop_rules.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_tracking.h"

// A function-local static returned by reference, so that a row can read, replace or clear the same
// hand. While it is empty, the next ad row whose countdown has run out may take it.
engine::Ref<engine::GameObject>& FloorShopItem::currentHandNotify() {
  static engine::Ref<engine::GameObject> hand;
  return hand;
}

void FloorShopItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(imgOver, "Over");
  b.Bind(transUpgrade, "Upgrade");
  b.Bind(handNotify, "Hand");
  b.Bind(imgIcon, "Icon");
  b.Bind(imgButton, "ButtonBuy");
  b.Bind(button, "ButtonBuy");
  b.Bind(textItemTitle, "Title");
  b.Bind(coinGroup, "ButtonBuy/CoinGroup");
  b.Bind(textCoinValue, "ButtonBuy/CoinGroup/Price");
  b.Bind(adsGroup, "ButtonBuy/AdsGroup");
  b.Bind(coin2Group, "ButtonBuy/Coin2Group");
  b.Bind(textCoinValue2, "ButtonBuy/Coin2Group/Price");
  b.Bind(outLine, "OutLine");
  b.Value("normalColor", normalColor);
  b.Value("notifyColor", notifyColor);
}

void FloorShopItem::Awake() {
  if (transUpgrade) transUpgrade->SetActive(false);
  if (handNotify) handNotify->SetActive(false);
}

void FloorShopItem::Start() {
  // Added here and not in Init, which runs at each reuse of the row and would stack listeners, so
  // that one press would buy several times.
  if (button) button->onClick.AddListener([this] { OnBuy(); }, this);
}

void FloorShopItem::OnEnable() {
  // A row taken from the pool starts outside the view; the popup's next Update can then see it
  // enter and restart its countdown.
  isInSide = false;
  coinSub_ = GameData::OnCoinChanged.Connect([this] { UpdateState(); }, this);
}

// A row out of use stops following the coins; OnEnable connects it again.
void FloorShopItem::OnDisable() { coinSub_ = {}; }

void FloorShopItem::Init(const FloorItemConfig& object, FloorShopPopup& owner) {
  // Copied before UpdateState below, which reads the price and unlock type from it.
  config = object;
  shop = &owner;
  floorId = GlobalInfo::CurrentFloorIndex;
  countdown = kHandDelay;
  ResetNotify();  // a pooled row may come back highlighted
  if (imgIcon) {
    imgIcon->SetSprite(engine::Sprite::Load(object.spriteIcon));
    imgIcon->SetNativeSize();
  }
  // The floor index counts from 0 but the terms from 1: on floor index 0, character 3 gives
  // "F1Char3" and item 3 gives "F1Item3".
  if (textItemTitle)
    textItemTitle->SetTerm(fmt::format(fmt::runtime(object.isCharacter ? "F{}Char{}" : "F{}Item{}"),
                                       GlobalInfo::CurrentFloorIndex + 1, object.id));
  UpdateState();
  const std::string price = std::to_string(object.price);
  if (textCoinValue) textCoinValue->SetText(price);
  if (textCoinValue2) textCoinValue2->SetText(price);
}

void FloorShopItem::UpdateState() {
  const auto& themes = GlobalInfo::FloorShopItemTheme.themes;
  const GameData* data = GameData::I();
  // Without game data the player counts as having 0 coins. A coin row priced 100 gets theme 2 at
  // 99 coins and theme 0 at 100.
  const size_t index = static_cast<size_t>(
      floor_shop::ThemeIndex(config.unlockType, config.price, data ? data->Coin() : 0));
  // With no theme at this index the row keeps the look it had.
  if (index < themes.size()) ApplyTheme(themes[index]);
}

void FloorShopItem::ApplyTheme(const FloorShopItemThemeItem& theme) {
  if (textItemTitle)
    if (auto* title = textItemTitle->GetComponent<engine::ui::Text>())
      title->SetColor(theme.titleColor);
  if (imgButton) imgButton->SetColor(theme.buttonColor);
  if (coinGroup) coinGroup->SetActive(theme.coinGroup);
  if (adsGroup) adsGroup->SetActive(theme.adsGroup);
  if (coin2Group) coin2Group->SetActive(theme.coinNotEnough);
  if (outLine) outLine->SetActive(theme.showOutLine);
}

void FloorShopItem::ShowNotify() {
  if (transUpgrade) {
    transUpgrade->SetActive(true);
    // HideNotify may still be shrinking this transform; two tweens would fight over its scale.
    engine::Tweens::Kill(transUpgrade->transform());
    transUpgrade->transform()->SetLocalScale({0.01f, 0.01f, 1});
    engine::Tweens::Scale(transUpgrade->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  }
  if (imgOver) {
    engine::Tweens::Kill(imgOver.get());
    engine::Tweens::Color(imgOver.get(), notifyColor, 0.3f);
  }
}

void FloorShopItem::HideNotify() {
  if (imgOver) {
    engine::Tweens::Kill(imgOver.get());
    engine::Tweens::Color(imgOver.get(), normalColor, 0.3f);
  }
  if (transUpgrade) {
    // The completion holds the badge and not the row, and checks it again when the half-second
    // shrink is over.
    engine::Ref<engine::GameObject> badge = transUpgrade;
    engine::Tweens::Kill(badge->transform());
    engine::Tweens::Scale(badge->transform(), 0.0f, 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([badge] {
          if (badge) badge->SetActive(false);
        });
  }
  if (handNotify)
    if (auto* image = handNotify->GetComponentInChildren<engine::ui::Image>(true))
      engine::Tweens::Kill(image);
}

void FloorShopItem::ResetNotify() {
  // Clears the shared hand whichever row shows it, while HideHand gives up only this row's own.
  if (engine::Ref<engine::GameObject>& hand = currentHandNotify(); hand) {
    hand->SetActive(false);
    hand = nullptr;
  }
  if (imgOver) {
    // The tween goes first, or it would keep overwriting the colour set on the next line.
    engine::Tweens::Kill(imgOver.get());
    imgOver->SetColor(normalColor);
  }
  if (transUpgrade) {
    engine::Tweens::Kill(transUpgrade->transform());
    transUpgrade->SetActive(false);
  }
  if (handNotify) handNotify->SetActive(false);
}

void FloorShopItem::HideHand() {
  if (currentHandNotify() == handNotify) currentHandNotify() = nullptr;
  if (handNotify) handNotify->SetActive(false);
}

void FloorShopItem::Update() {
  if (!isInSide) return;
  const GameData* data = GameData::I();
  // The tutorial points with its own hand.
  if (data && data->FloorTutorialStep() != FloorTutorialStep::None) return;
  countdown -= engine::Time::deltaTime();
  // The countdown goes on below 0 while another row has the hand, so this row can show its own on
  // the first frame after that one is gone.
  if (countdown >= 0 || currentHandNotify() || !IsAds() || !handNotify) return;
  currentHandNotify() = handNotify;
  handNotify->SetActive(true);
  if (auto* image = handNotify->GetComponentInChildren<engine::ui::Image>(true)) {
    engine::Tweens::Kill(image);
    image->SetColor({1, 1, 1, 0});
    engine::Tweens::Fade(image, 1, 0.2f);
  }
}

void FloorShopItem::OnBuy() {
  ZelkFramework::SoundExt::PlayClick();
  // What the press is for; the row may be reused before a video's reward comes.
  const int floor = floorId;
  const FloorItemConfig object = config;
  if (object.unlockType == UnlockType::Ads) {
    GameAds::ShowReward([floor, object] { Unlock(floor, object, true); }, "FloorShop",
                        fmt::format("floor {}, item id {}", floor, object.id));
    return;
  }
  if (object.unlockType != UnlockType::Coin) return;
  FloorData* floors = FloorData::I();
  GameData* data = GameData::I();
  if (!floors || !data) return;
  // Ownership is checked before the price, so a second press on an owned object neither charges
  // nor opens the popup for missing coins, yet still reaches Unlock and its refresh.
  const bool owned = object.isCharacter ? floors->IsUnlockCharacter(floor, object.id)
                                        : floors->IsUnlockItem(floor, object.id);
  if (!owned) {
    if (data->Coin() < object.price) {
      ZelkFramework::CanvasManager::Push(GlobalInfo::NotEnoughCoinPopup, {object.price});
      return;
    }
    // Coins equal to the price are enough: 100 coins at a price of 100 leave 0.
    data->AddCoin(-object.price);
    spdlog::info("floor shop: floor {} {} {} bought for {} coins", floor,
                 object.isCharacter ? "character" : "item", object.id, object.price);
  }
  Unlock(floor, object, false);
}

void FloorShopItem::Unlock(int floor, const FloorItemConfig& object, bool byVideo) {
  FloorData* floors = FloorData::I();
  if (!floors) return;
  // Asked again here because a video's reward arrives late and the object may be owned by then. It
  // is then not tracked or unlocked twice, but the screens are still refreshed.
  const bool owned = object.isCharacter ? floors->IsUnlockCharacter(floor, object.id)
                                        : floors->IsUnlockItem(floor, object.id);
  if (!owned) {
    GameTracking::TrackingUnlockBaseItem(floor, object.name, object.isCharacter);
    if (object.isCharacter)
      floors->UnlockCharacter(floor, object.id);
    else
      floors->UnlockFloorItem(floor, object.id);
    if (byVideo)
      spdlog::info("floor shop: floor {} {} {} unlocked by a rewarded video", floor,
                   object.isCharacter ? "character" : "item", object.id);
  }
  FloorShopPopup::OnObjectUnlocked(floor, object);
}
