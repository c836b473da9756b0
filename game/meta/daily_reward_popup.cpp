/*
 * Shows the daily rewards from the saved record and pays the current day. Init rebuilds the tiles,
 * the claim button and the gift state at each opening. OnClaim then either starts the gift routine
 * or goes straight to Pay, with ClaimStep telling the first tap of a gift day from the second. Pay
 * marks the day claimed, updates the tile, credits the coins, pushes the coin effect popup with a
 * callback that closes this one, and saves. The routine handle is shared by OnClaim, Init and Pop,
 * so an opening gift can be stopped from any of them.
 */
#include "game/meta/daily_reward_popup.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <string>

#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/screen_identifiers.h"
#include "game/meta/daily_reward_item.h"

void DailyRewardPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonClaim, "ButtonClaim");  // over the gift panel
  for (int i = 0; i < daily_reward::kDays; ++i) {
    // Bound through a temporary Ref because the array holds raw pointers. Layout nodes count from
    // 1, so index 0 takes Day_1 and index 6 takes Day_7.
    engine::Ref<::DailyRewardItem> tile;
    b.Bind(tile, "Panel/Days/Day_" + std::to_string(i + 1));
    DailyRewardItems[static_cast<size_t>(i)] = tile.get();
  }
  b.Bind(panelGift, "GiftPanel");
  b.Bind(imgGiftBox, "GiftPanel/ImgGiftBox");
  b.Bind(imgGift, "GiftPanel/ImgGift");
  b.Bind(bgGiftValue, "GiftPanel/BgGiftValue");
  b.Bind(textGiftValue, "GiftPanel/BgGiftValue/TextGiftValue");
  // The layout names the configuration asset; a missing one pays 0 for every day (logged).
  std::string config;
  if (b.Value("DailyRewardConfig", config) &&
      !engine::Resources::LoadRecord(config, DailyRewardConfig))
    spdlog::error("daily reward: {} is missing or does not read; the days pay 0", config);
}

void DailyRewardPopup::Awake() {
  for (int i = 0; i < daily_reward::kDays; ++i)
    if (auto* tile = DailyRewardItems[static_cast<size_t>(i)]) tile->Init(i);
  if (ButtonClaim)
    ZelkFramework::SoundExt::AddClickListener(
        ButtonClaim.get(), [this] { OnClaim(); }, this);
  if (ButtonClose)
    ZelkFramework::SoundExt::AddClickListener(
        ButtonClose.get(), [this] { OnClose(); }, this);
}

void DailyRewardPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  GameData* data = GameData::I();
  for (int i = 0; i < daily_reward::kDays; ++i) {
    auto* tile = DailyRewardItems[static_cast<size_t>(i)];
    if (!tile) continue;
    // With no game data, or an unlock list shorter than the cycle, the day falls back to NextDay,
    // so nothing is read past the end of the list.
    const auto state = data && static_cast<size_t>(i) < data->Data.DailyRewardUnlocks.size()
                           ? data->Data.DailyRewardUnlocks[static_cast<size_t>(i)].State
                           : DailyRewardState::NextDay;
    if (state == DailyRewardState::Claimed)
      tile->SetClaimed();
    else if (state == DailyRewardState::Ready)
      tile->SetCurrentDay();
    else
      tile->SetNextDay();
    if (tile->TexRewardValue)
      tile->TexRewardValue->SetText(std::to_string(daily_reward::Coins(DailyRewardConfig, i)));
  }
  if (ButtonClaim)
    ButtonClaim->gameObject()->SetActive(data && data->GetCurrentDayDailyRewardState() ==
                                                     DailyRewardState::Ready);
  ClaimStep = 0;
  // A gift routine left from an earlier showing would switch the claim button back on when its
  // wait ends, so it is stopped along with the step reset.
  gift_.Stop();
  if (panelGift) panelGift->gameObject()->SetActive(false);
}

void DailyRewardPopup::OnClaim() {
  GameData* data = GameData::I();
  // The button shows only for a Ready day; a tap that races its hiding pays nothing.
  if (!data || data->GetCurrentDayDailyRewardState() != DailyRewardState::Ready) return;
  // On a gift day the first tap finds step 0, sets it to 1 and opens the gift; the second finds 1
  // and falls through to Pay. On other days the first tap pays.
  if (daily_reward::IsGiftDay(data->Data.DailyRewardCurrentDay) && ClaimStep == 0) {
    ClaimStep = 1;
    gift_ = StartCoroutine(CoShowGift());
    return;
  }
  Pay();
}

// Expects game data to exist and the current day to be a valid tile index; OnClaim has tested the
// data and the Ready state before calling.
void DailyRewardPopup::Pay() {
  GameData* data = GameData::I();
  // Copied before the claim is recorded, so the tile, the amount and the gift test below all refer
  // to the day being paid.
  const int d = data->Data.DailyRewardCurrentDay;
  ::DailyRewardItem* tile = DailyRewardItems[static_cast<size_t>(d)];
  data->SaveClaimDailyReward();
  if (tile) {
    tile->SetClaimed();
    if (tile->Light) {
      engine::Transform* light = tile->Light->transform();
      tile->Light->SetActive(true);
      engine::Tweens::Scale(light, 2.0f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
      if (auto* image = tile->Light->GetComponent<engine::ui::Image>()) {
        engine::Ref<engine::GameObject> lightObject = tile->Light;
        // The image is a raw pointer, so the callback tests the Ref to its object before touching
        // it. White restores the alpha that the fade took to 0, ready for the next time the light
        // is shown.
        engine::Tweens::Fade(image, 0.0f, 0.4f).OnComplete([image, lightObject] {
          if (!lightObject) return;
          image->SetColor(engine::Color::White());
          lightObject->SetActive(false);
        });
      }
    }
    if (tile->ButtonClaimed) {
      engine::Transform* mark = tile->ButtonClaimed->transform();
      mark->SetLocalScale({0, 0, 0});
      engine::Tweens::Scale(mark, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
  }
  if (ButtonClaim) ButtonClaim->gameObject()->SetActive(false);

  // The amount follows the tile's own index; without a tile the day number stands in for it.
  const int index = tile ? tile->Index : d;
  const int32_t coins = daily_reward::Coins(DailyRewardConfig, index);
  // Paid at once and without the coins event: the flight raises it when its first coin lands.
  data->AddCoinWithoutEvent(coins);
  spdlog::info("daily reward: day {} claimed, {} coins", d + 1, coins);

  const bool gift = daily_reward::IsGiftDay(d);
  // The coins start from the gift picture on a gift day, otherwise from the day's tile, and from
  // the zero position if neither is bound.
  engine::Vec3 from = gift && imgGift ? imgGift->transform()->position()
                                      : (tile ? tile->transform()->position() : engine::Vec3{});
  engine::Ref<DailyRewardPopup> self = this;
  // Holds a Ref and tests that the popup is still active, so a callback that arrives after the
  // popup was closed does not pop a second time.
  std::function<void()> done = [self] {
    if (self && self->gameObject()->activeSelf()) self->Pop();
  };
  ZelkFramework::CanvasManager::Push(ScreenIdentifiers::RewardCoinEffectPopup, {coins, from, done});
  // The claim reaches the file at once, so a crash cannot pay it twice.
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
}

// Runs in two waits, about 1.36 s in all: 0.86 s with the box alone, then 0.5 s while the gift
// grows and fades in. The claim button is hidden throughout and returns at the end for the tap
// that pays.
engine::Routine DailyRewardPopup::CoShowGift() {
  if (bgGiftValue) bgGiftValue->SetActive(false);
  if (ButtonClaim) ButtonClaim->gameObject()->SetActive(false);
  if (panelGift) {
    panelGift->gameObject()->SetActive(true);
    panelGift->SetColor({0, 0, 0, 0});
    engine::Tweens::Fade(panelGift.get(), 0.5f, 0.3f);
  }
  if (imgGift) imgGift->SetColor({1, 1, 1, 0});
  GameData* data = GameData::I();
  ::DailyRewardItem* today =
      data ? DailyRewardItems[static_cast<size_t>(data->Data.DailyRewardCurrentDay)] : nullptr;
  if (imgGiftBox) imgGiftBox->SetActive(true);
  co_await engine::WaitForSeconds(0.86f);

  if (bgGiftValue) bgGiftValue->SetActive(true);
  // Copies the label Init wrote on today's tile, so the gift and the tile show the same amount.
  if (textGiftValue && today && today->TexRewardValue)
    textGiftValue->SetText(today->TexRewardValue->text());
  if (imgGift) {
    engine::Transform* gift = imgGift->transform();
    gift->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(gift, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    engine::Tweens::Fade(imgGift.get(), 1.0f, 0.4f);
  }
  co_await engine::WaitForSeconds(0.5f);

  if (ButtonClaim) ButtonClaim->gameObject()->SetActive(true);
}

void DailyRewardPopup::OnClose() { Pop(); }

void DailyRewardPopup::Pop() {
  // Stopped before the base class closes the popup, so the routine does not go on changing a
  // closed screen.
  gift_.Stop();
  BaseUIMenu::Pop();
}

void DailyRewardPopup::HandleSafeChoice() {
  // Goes through the button's click, so it ends in the same OnClose as a tap.
  if (ButtonClose) ButtonClose->Click();
}
