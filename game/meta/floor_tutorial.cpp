#include "game/meta/floor_tutorial.h"

#include <spdlog/spdlog.h>

#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/ui_tutorial.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_object_controller.h"
#include "game/meta/floor_shop_item.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_shop_rules.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/floor_top_bar.h"

namespace floor_tutorial {

namespace {

constexpr int32_t kClaimCoins = 10;

FloorTutorialStep Step() {
  const GameData* data = GameData::I();
  return data ? data->FloorTutorialStep() : FloorTutorialStep::None;
}

void SetStep(FloorTutorialStep step) {
  if (GameData* data = GameData::I()) data->SetFloorTutorialStep(step);
}

engine::ui::RectTransform* Rect(engine::GameObject* go) {
  return go ? dynamic_cast<engine::ui::RectTransform*>(go->transform()) : nullptr;
}

// Frames `target`; the tap runs `then`. Without an overlay the step still goes on, so the
// player is never left waiting on a frame that does not show.
void Focus(engine::ui::RectTransform* target, float delay, std::function<void()> then) {
  UiTutorial* overlay = target ? UiTutorial::I() : nullptr;
  if (!overlay) {
    spdlog::error("floor tutorial: no overlay to frame the next step; it goes on without one");
    then();
    return;
  }
  overlay->FocusTransform(target, delay, std::move(then));
}

bool FirstCharacterOwned() {
  FloorData* floors = FloorData::I();
  const auto& houses = GlobalInfo::FloorConfigs.floors;
  if (!floors || houses.empty() || houses[0].characters.empty()) return true;
  return floors->IsUnlockCharacter(0, houses[0].characters[0].id);
}

bool SomethingLeftToBuy() {
  FloorData* floors = FloorData::I();
  const auto& houses = GlobalInfo::FloorConfigs.floors;
  if (!floors || houses.empty()) return false;
  const auto& f = houses[0];
  return !floor_shop::Listed(
              f.characters,
              [&](const FloorItemConfig& c) { return floors->IsUnlockCharacter(0, c.id); })
              .empty() ||
         !floor_shop::Listed(f.items, [&](const FloorItemConfig& c) {
            return floors->IsUnlockItem(0, c.id);
          }).empty();
}

void FocusQuit() {
  FloorMenu* menu = FloorMenu::I();
  if (!menu || !menu->buttonQuit) return;
  engine::Ref<FloorMenu> screen = menu;
  Focus(Rect(menu->buttonQuit->gameObject()), 0.8f, [screen] {
    if (screen && screen->buttonQuit) screen->buttonQuit->onClick.Invoke();
    SetStep(FloorTutorialStep::CloseFloorMenu);
    if (GlobalInfo::ShowTutorialPlay) GlobalInfo::ShowTutorialPlay();
  });
}

// The overlay lifts the sign where it stands when framed; the screen scrolls to its newest
// floor in its first frame, after this floor's start, so the sign is framed once it has moved.
engine::Routine FocusSign(engine::Ref<engine::GameObject> sign) {
  co_await engine::WaitFrames{2};
  if (!sign) co_return;
  // The overlay gives the sign back at the scale it lifted it with: the full one.
  engine::Tweens::Kill(sign->transform());
  sign->transform()->SetLocalScale({1, 1, 1});
  Focus(Rect(sign.get()), 0.8f, [sign] {
    if (!sign) return;
    if (auto* button = sign->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
  });
}

// The row is lifted once the shop has slid in and the row's pulse is over, so that it stands
// where the shop shows it, at its own size.
engine::Routine FocusRow(engine::Ref<FloorShopItem> target, engine::Ref<FloorShopPopup> open) {
  co_await engine::WaitForSeconds{2 * FloorShopPopup::kPulseSeconds};
  while (open && !open->Settled()) co_await engine::NextFrame();
  if (!target || !open) co_return;
  engine::Tweens::Kill(target->transform());
  target->transform()->SetLocalScale({1, 1, 1});
  Focus(Rect(target->gameObject()), 0, [target, open] {
    SetStep(FloorTutorialStep::CloseFloorShop);
    if (target && target->button) target->button->onClick.Invoke();
    if (!open || !open->buttonClose) return;
    engine::Ref<engine::ui::Button> close = open->buttonClose;
    Focus(Rect(close->gameObject()), 0.2f, [close] {
      if (close) close->onClick.Invoke();
    });
  });
}

}  // namespace

FloorTutorialStep StepAfterRestart(FloorTutorialStep saved, bool firstCharacterOwned,
                                   bool somethingLeftToBuy) {
  switch (saved) {
    case FloorTutorialStep::ClickBuyMore:
      return firstCharacterOwned ? FloorTutorialStep::None : saved;
    case FloorTutorialStep::CloseFloorShop:
      return somethingLeftToBuy ? saved : FloorTutorialStep::None;
    case FloorTutorialStep::BuyCharacter:
    case FloorTutorialStep::Claim:
    case FloorTutorialStep::CloseFloorMenu:
    case FloorTutorialStep::PlayNewLevel:
    case FloorTutorialStep::Done:
      return FloorTutorialStep::None;
    case FloorTutorialStep::None:
      break;
  }
  return saved;
}

void ResetAfterLoad() {
  const FloorTutorialStep saved = Step();
  if (saved == FloorTutorialStep::None) return;
  const FloorTutorialStep step =
      StepAfterRestart(saved, FirstCharacterOwned(), SomethingLeftToBuy());
  if (step == saved) return;
  spdlog::info("floor tutorial: step {} reset to None after a restart",
               FloorTutorialStepName(saved));
  SetStep(step);
}

void Start(FloorController& floor) {
  if (!floor.config || floor.config->characters.empty()) return;
  const int first = floor.config->characters[0].id;
  FloorObjectController* owner = nullptr;
  for (FloorObjectController* o : floor.characters)
    if (o && o->buyMore && o->config.id == first) owner = o;
  SetStep(FloorTutorialStep::ClickBuyMore);
  if (!owner) {
    spdlog::error("floor tutorial: floor 0's first character has no sign to frame");
    return;
  }
  owner->ShowBuyMore();
  floor.StartCoroutine(FocusSign(owner->buyMore));
}

void OnShopFocused(FloorShopPopup& shop, FloorShopItem& row) {
  if (Step() != FloorTutorialStep::ClickBuyMore) return;
  SetStep(FloorTutorialStep::BuyCharacter);
  // The game pays for the first character.
  if (GameData* data = GameData::I()) data->AddCoin(row.config.price);
  shop.StartCoroutine(FocusRow(&row, &shop));
}

void OnShopClosed() {
  if (Step() != FloorTutorialStep::CloseFloorShop) return;
  FloorMenu* menu = FloorMenu::I();
  FloorController* floor = menu ? menu->GetFloorController(0) : nullptr;
  FloorTimeController* timer = FloorTimeController::I();
  FloorTopBar* bar = floor ? floor->floorTopBar.get() : nullptr;
  if (!bar || !timer || !bar->buttonClaim) return;
  const int32_t coins = timer->GetNumCoins(0);
  if (coins > kClaimCoins - 1) return;  // claimed at a later close
  // The pool holds the ten coins at once; only the number counts up.
  timer->SetNumCoin(0, kClaimCoins);
  bar->CountUp(coins, 0, 0.3f, nullptr);
  engine::Ref<FloorTopBar> topBar = bar;
  Focus(Rect(bar->buttonClaim->gameObject()), 0.3f, [topBar] {
    SetStep(FloorTutorialStep::Claim);
    if (topBar && topBar->buttonClaim) topBar->buttonClaim->onClick.Invoke();
    FocusQuit();
  });
}

}  // namespace floor_tutorial
