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
  if (top) top->SetActive(true);
  floorController = gameObject()->GetComponentsInChildren<FloorController>(true);
  if (scroll) scroll->onValueChanged.AddListener([this](engine::Vec2) { OnScrollChanged(); }, this);
}

void FloorMenu::OnDestroy() {
  if (gInstance.get() == this) gInstance = nullptr;
}

void FloorMenu::Start() {
  if (scrollRectLayout) defaultMinY = scrollRectLayout->offsetMin().y;
  if (buttonQuit)
    ZelkFramework::SoundExt::AddClickListener(
        buttonQuit.get(), [this] { Pop(); }, this);
  // Open on the newest open floor.
  int newest = 0;
  for (FloorController* f : floorController)
    if (f && (f->IsUnlocked() || (f->unlockInfo() && f->unlockInfo()->markUnlock)))
      newest = std::max(newest, f->floorId);
  ScrollTo(newest);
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
  if (span <= 0) return;
  // The floor's middle, measured from the content's top, placed in the middle of the view.
  const float middle = -rt->anchoredPosition().y + rt->rect().height * 0.5f;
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
  if (!isPlaying || !current || !scroll || !scroll->content()) return;
  const float y = current->anchoredPosition().y;
  const float h = current->rect().height;
  const float target = y <= h * 0.5f ? y - h * 0.5f : y;
  const float height = scroll->content()->rect().height;
  if (height > 0) scroll->SetVerticalNormalizedPosition(std::clamp(target / height, 0.0f, 1.0f));
}

void FloorMenu::ShowShop(bool isShowShop) {
  const int open = GlobalInfo::CurrentFloorIndex;
  for (FloorController* f : floorController) {
    if (!f) continue;
    if (f->floorTopBar) f->floorTopBar->gameObject()->SetActive(!isShowShop);
    engine::ui::Image* black = f->black.get();
    if (!black) continue;
    engine::Tweens::Kill(black);
    if (isShowShop) {
      if (f->floorId == open) {
        current = dynamic_cast<engine::ui::RectTransform*>(f->transform());
        black->gameObject()->SetActive(false);
        continue;
      }
      black->gameObject()->SetActive(true);
      black->SetColor({0, 0, 0, 0});
      engine::Tweens::Fade(black, kDimAlpha, kSlideSeconds);
    } else if (f->floorId != open) {
      engine::Ref<engine::GameObject> dim = black->gameObject();
      engine::Tweens::Fade(black, 0, kSlideSeconds).OnComplete([dim] {
        if (dim) dim->SetActive(false);
      });
    }
  }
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
    slide_ = engine::Tweens::Float(list->offsetMin().y, kClosedOffset, kSlideSeconds,
                                   [setBottom, quit](float v) {
                                     setBottom(v);
                                     if (quit) quit->gameObject()->SetActive(true);
                                   })
                 .OnComplete([self] {
                   if (!self) return;
                   self->isPlaying = false;
                   if (self->onShopClosed) self->onShopClosed();
                 });
  }
  slide_.SetTarget(this);
}
