/*
 * Implements the two popups on one base: Init resolves the floor, UpdateState shows either the
 * offer or the countdown, and Tick turns the countdown back into the offer. The subclasses supply
 * the seconds left, the video call and the coin's place. Watching goes through floor_rewards,
 * whose callback comes after the reward is given and refreshes the top bar before it closes the
 * popup.
 */
#include "game/meta/floor_reward_popups.h"

#include <spdlog/spdlog.h>

#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/init_params.h"
#include "framework/widgets/sound_ext.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_rewards.h"
#include "game/meta/floor_top_bar.h"

using ZelkFramework::SoundExt;

void FloorRewardPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonClose, "Panel/ButtonClose");
  b.Bind(buttonWatch, "Panel/Offer/ButtonWatch");
  b.Bind(textCountdown, "Panel/Running/TextCountdown");
  b.Bind(activeGroup, "Panel/Running");
  b.Bind(deActiveGroup, "Panel/Offer");
  b.Bind(rectTranformCoin, "Panel/Offer/CoinIcon");
}

void FloorRewardPopup::Awake() {
  if (buttonClose)
    SoundExt::AddClickListener(
        buttonClose.get(), [this] { Pop(); }, this);
  if (buttonWatch) buttonWatch->onClick.AddListener([this] { OnWatch(); }, this);
}

int FloorRewardPopup::floorId() const { return controller ? controller->floorId : -1; }

void FloorRewardPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // A countdown or floor left from an earlier opening must not act for the new one.
  tick_.Stop();
  controller = nullptr;
  int id = -1;
  if (auto* floor = ZelkFramework::ArgPtr<FloorController*>(args, 0)) {
    controller = *floor;
    id = controller ? controller->floorId : -1;
  } else if (ZelkFramework::HasArg(args, 0)) {
    // Testers' scripts may name the floor by its id.
    id = ZelkFramework::ArgAt<int>(args, 0, -1);
    if (FloorMenu* menu = FloorMenu::I()) controller = menu->GetFloorController(id);
  }
  if (!controller || !controller->config) {
    spdlog::error("floor rewards: floor {} is not configured; the popup closes", id);
    // Dropping the floor makes OnWatch do nothing while the popup closes.
    controller = nullptr;
    BaseUIMenu::Pop();
    return;
  }
  UpdateState();
  PlaceCoin();
}

void FloorRewardPopup::PlaceCoin() {
  const std::string& language = engine::Localization::CurrentLanguage();
  // Other languages keep the place the layout gives.
  if (!rectTranformCoin || (language != "en" && language != "ja")) return;
  rectTranformCoin->SetAnchoredPosition(CoinPlace(language == "ja"));
}

void FloorRewardPopup::UpdateState() {
  const bool running = SecondsLeft() > 0;
  if (activeGroup) activeGroup->SetActive(running);
  if (deActiveGroup) deActiveGroup->SetActive(!running);
  // The old routine is stopped first, so two countdowns do not run together; a new one starts only
  // on an active object.
  tick_.Stop();
  if (running && gameObject()->activeInHierarchy()) tick_ = StartCoroutine(Tick());
}

void FloorRewardPopup::OnWatch() {
  SoundExt::PlayClick();
  if (controller) Watch();
}

engine::Routine FloorRewardPopup::Tick() {
  // The time left comes from the clock at every tick; the check uses the value shown before
  // the wait, so 00:00:00 stays for a second before the offer comes back.
  int64_t remaining = SecondsLeft();
  while (remaining > 0) {
    remaining = SecondsLeft();
    if (textCountdown) textCountdown->SetText(floor_rewards::Countdown(remaining));
    co_await engine::WaitForSeconds(1);
  }
  OnCountdownEnded();
  // The groups are switched here directly, because UpdateState would stop tick_, the routine that
  // is running this line.
  if (activeGroup) activeGroup->SetActive(false);
  if (deActiveGroup) deActiveGroup->SetActive(true);
}

int64_t BoosterPopup::SecondsLeft() const { return floor_rewards::BoosterSecondsLeft(floorId()); }

void BoosterPopup::Watch() {
  // The callback may come after the popup or the floor is gone, so both are held as refs and
  // tested. The bar is updated even if the popup was closed meanwhile.
  engine::Ref<FloorRewardPopup> self = this;
  engine::Ref<FloorController> floor = controller;
  floor_rewards::WatchBooster(floorId(), [self, floor] {
    if (floor && floor->floorTopBar) floor->floorTopBar->UpdateBoosterState();
    if (!self || !self->gameObject()->activeSelf()) return;
    // The new end is stored by now, so this shows the countdown instead of the offer.
    self->UpdateState();
    self->Pop();
  });
}

void BoosterPopup::OnCountdownEnded() {
  // The coin timer owns the booster's flag and ends it by the clock; the bar only follows.
  if (controller && controller->floorTopBar) controller->floorTopBar->UpdateBoosterState();
}

// PlaceCoin asks for a place in English and Japanese only, so false means English.
engine::Vec2 BoosterPopup::CoinPlace(bool japanese) const {
  return japanese ? engine::Vec2{-93, -25} : engine::Vec2{-169, 30.2f};
}

int64_t X2CoinPopup::SecondsLeft() const {
  return floor_rewards::DoubleCoinsSecondsLeft(floorId());
}

void X2CoinPopup::Watch() {
  engine::Ref<FloorRewardPopup> self = this;
  engine::Ref<FloorController> floor = controller;
  floor_rewards::WatchDoubleCoins(floorId(), [self, floor](int32_t before) {
    // The pool is already doubled here; the old amount is passed so that the bar can count up from
    // it.
    if (floor && floor->floorTopBar) floor->floorTopBar->X2Coin(before);
    if (self && self->gameObject()->activeSelf()) self->Pop();
  });
}

engine::Vec2 X2CoinPopup::CoinPlace(bool japanese) const {
  return japanese ? engine::Vec2{-123, -25} : engine::Vec2{-116, 30.2f};
}
