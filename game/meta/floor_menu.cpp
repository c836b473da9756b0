/*
 * Runs the scrolling list of floors and the slide that makes room for a shop. Awake collects the
 * floor controllers and Start scrolls to the newest open one; from then on each scroll change
 * decides which locked floors show their guide. ShowShop dims the other floors, which also picks
 * the floor to follow, then animates the list's bottom edge while Update keeps that floor centred.
 */
#include "game/meta/floor_menu.h"

#include <algorithm>

#include "engine/motion/ui_tweens.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/global_info.h"
#include "game/meta/character_coin.h"
#include "game/meta/coin_bar.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_lock_panel.h"
#include "game/meta/floor_top_bar.h"
#include "game/meta/floor_tutorial.h"

namespace {
engine::Ref<FloorMenu> gInstance;
}  // namespace

FloorMenu* FloorMenu::I() { return gInstance.get(); }

void FloorMenu::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonQuit, "ButtonQuit");
  b.Bind(scrollRectLayout, "Scroll");
  b.Bind(scroll, "Scroll");
  b.Bind(limitTop, "LimitTop");
  b.Bind(limitBottom, "LimitBottom");
  b.Bind(top, "Top");
  b.Bind(coinPos, "Top/CoinBar");
}

void FloorMenu::Awake() {
  pool = gameObject()->AddComponent<engine::SpawnPool>();
  pool->RegisterPrefab(CharacterCoin::kPrefab, &CharacterCoin::BuildCoin);
  pool->RegisterPrefab(CharacterCoin::kFlyPrefab, &CharacterCoin::BuildFly);
  gInstance = this;
  onShopClosed = [] { floor_tutorial::OnShopClosed(); };
  if (top) top->SetActive(true);
  floorController = gameObject()->GetComponentsInChildren<FloorController>(true);
  if (scroll) scroll->onValueChanged.AddListener([this](engine::Vec2) { OnScrollChanged(); }, this);
}

void FloorMenu::OnDestroy() {
  // A newer menu may have taken the slot in its Awake, so only the current holder clears it.
  if (gInstance.get() == this) gInstance = nullptr;
}

void FloorMenu::Start() {
  if (scrollRectLayout) defaultMinY = scrollRectLayout->offsetMin().y;
  if (buttonQuit)
    ZelkFramework::SoundExt::AddClickListener(
        buttonQuit.get(), [this] { Pop(); }, this);
  // Open on the newest open floor.
  int newest = 0;
  // A floor marked but not yet unlocked counts as open here; with no candidate the list opens on
  // floor 0.
  for (FloorController* f : floorController)
    if (f && (f->IsUnlocked() || (f->unlockInfo() && f->unlockInfo()->markUnlock)))
      newest = std::max(newest, f->floorId);
  ScrollTo(newest);
  // ScrollTo returns without moving when the list fits the view, so the guides are set once by
  // hand.
  OnScrollChanged();
}

void FloorMenu::ScrollTo(int id) {
  FloorController* floor = GetFloorController(id);
  if (!scroll || !scroll->content() || !floor) return;
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(floor->transform());
  engine::ui::RectTransform* content = scroll->content();
  engine::ui::RectTransform* view = scroll->viewport();
  if (!rt || !view) return;
  const float span = content->rect().height - view->rect().height;
  // A list no taller than the view has nothing to scroll, and the division below needs a span
  // above zero.
  if (span <= 0) return;
  // The floor's middle, measured from the content's top, placed in the middle of the view.
  const float middle = -rt->anchoredPosition().y + rt->rect().height * 0.5f;
  // With content 3000 high, a view of 1000 and a floor's middle at 2000, fromTop is 1500 of a span
  // of 2000, so the position becomes 0.25; 1 is the top and 0 the bottom. The clamp keeps the end
  // floors from being centred past the list's edge.
  const float fromTop = std::clamp(middle - view->rect().height * 0.5f, 0.0f, span);
  scroll->SetVerticalNormalizedPosition(1.0f - fromTop / span);
}

bool FloorMenu::IsInside(float worldY) const {
  if (!limitTop || !limitBottom) return false;
  return worldY < limitTop->position().y && worldY > limitBottom->position().y;
}

void FloorMenu::OnScrollChanged() {
  for (FloorController* f : floorController) {
    if (!f || f->IsUnlocked() || !f->lockPanel || !f->lockPanel->unlockGuides) continue;
    engine::GameObject* guide = f->lockPanel->unlockGuides->gameObject();
    const bool inside = IsInside(f->lockPanel->unlockGuides->position().y);
    if (guide->activeSelf() != inside) guide->SetActive(inside);
  }
}

FloorController* FloorMenu::GetFloorController(int id) const {
  for (FloorController* f : floorController)
    if (f && f->floorId == id) return f;
  return nullptr;
}

void FloorMenu::Update() {
  // While the list's bottom slides, the shop's floor stays in the middle of what is left of
  // the view (its anchored y is measured from the content's top, so it is placed as ScrollTo
  // places a floor).
  if (!isPlaying || !current) return;
  if (auto* floor = current->gameObject()->GetComponent<FloorController>())
    ScrollTo(floor->floorId);
}

void FloorMenu::DimOthers(bool dim) {
  const int open = GlobalInfo::CurrentFloorIndex;
  for (FloorController* f : floorController) {
    if (!f) continue;
    if (f->floorTopBar) f->floorTopBar->gameObject()->SetActive(!dim);
    engine::ui::Image* black = f->black.get();
    if (!black) continue;
    if (dim) {
      if (f->floorId == open) {
        engine::Tweens::Kill(black);
        // Update centres this floor during a slide. It is not cleared on closing, so the closing
        // slide follows it too.
        current = dynamic_cast<engine::ui::RectTransform*>(f->transform());
        black->gameObject()->SetActive(false);
        continue;
      }
      // A floor dimmed already (the shop moved to another floor) goes on from its dimming.
      engine::Tweens::Kill(black);
      // Only an overlay that was off starts from clear; resetting one already at 0.8 would make it
      // flash.
      if (!black->gameObject()->activeSelf()) black->SetColor({0, 0, 0, 0});
      black->gameObject()->SetActive(true);
      engine::Tweens::Fade(black, kDimAlpha, kSlideSeconds);
    } else if (f->floorId != open) {
      // The open floor's overlay was switched off when the dimming began, so only the others fade
      // out; the kill stops a fade-in still running from competing.
      engine::Tweens::Kill(black);
      engine::Ref<engine::GameObject> dimmed = black->gameObject();
      engine::Tweens::Fade(black, 0, kSlideSeconds).OnComplete([dimmed] {
        if (dimmed) dimmed->SetActive(false);
      });
    }
  }
}

void FloorMenu::ShowShop(bool isShowShop) {
  // Dimming comes first because it sets the floor that Update follows, and it happens even when
  // there is no list to slide.
  DimOthers(isShowShop);
  if (!scrollRectLayout) return;
  slide_.Kill();
  isPlaying = true;
  engine::Ref<FloorMenu> self = this;
  engine::ui::RectTransform* list = scrollRectLayout.get();
  auto setBottom = [list](float v) { list->SetOffsetMin({list->offsetMin().x, v}); };
  if (isShowShop) {
    if (buttonQuit) buttonQuit->gameObject()->SetActive(false);
    setBottom(0);
    slide_ = engine::Tweens::Float(0, kShopOffset, kSlideSeconds, setBottom).OnComplete([self] {
      if (self) self->isPlaying = false;
    });
  } else {
    engine::Ref<engine::ui::Button> quit = buttonQuit;
    // Closing starts from wherever the edge is, so an opening cut short at 400 goes from 400 to
    // 133 without a jump. The quit button returns with the first step.
    slide_ = engine::Tweens::Float(list->offsetMin().y, kClosedOffset, kSlideSeconds,
                                   [setBottom, quit](float v) {
                                     setBottom(v);
                                     if (quit) quit->gameObject()->SetActive(true);
                                   })
                 .OnComplete([self] {
                   if (!self) return;
                   self->isPlaying = false;
                   // isPlaying is cleared before the hook runs, so a ShowShop called from the hook
                   // can set it again.
                   if (self->onShopClosed) self->onShopClosed();
                 });
  }
  slide_.SetTarget(this);
}
