/*
 * Runs a carousel by moving items along x and deriving their scale and alpha from the distance to
 * x = 0. InitWithStartIndex must run first, since it fills the parallel lists Items and
 * CanvasItems and sets the wrap limit. Pointer drags and the focus tween both lead to
 * UpdatePosition, which shifts the items, wraps them and refreshes their look. _oldPosition serves
 * both paths, as the last pointer position in a drag and as the focused item's last position in a
 * tween, so the drag handlers return while IsFocusing is set.
 */
#include "framework/widgets/scroll_loop.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/scroll_item_index.h"

namespace ZelkFramework {

namespace {
using engine::Vec2;
using engine::Vec3;
using engine::ui::EventTriggerType;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

// The added n brings a negative i into 0 .. n - 1: with n = 5, -1 becomes 4. n must not be 0,
// which the early return for an empty carousel ensures.
int Wrap(int i, int n) { return ((i % n) + n) % n; }
}  // namespace

void ScrollLoop::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("StartIndex", StartIndex);
  b.Value("With", With);
  b.Value("Limit2", Limit2);
  b.Value("AutoOrder", AutoOrder);
  b.Value("UseAlpha", UseAlpha);
  b.Value("MinScale", MinScale);
}

void ScrollLoop::Start() {
  if (CanvasManager::IsInstanceValid()) MyCanvas = CanvasManager::UICanvas();
  if (!MyCanvas) MyCanvas = GetComponentInParent<engine::ui::Canvas>();
  if (AutoOrder) InitWithStartIndex(StartIndex);
}

// Rebuilds the lists on each call and sets scale, alpha and listeners; the items keep the
// positions they already have.
void ScrollLoop::InitWithStartIndex(int startIndex) {
  const int n = transform()->childCount();
  Items.clear();
  CanvasItems.clear();
  leftGroup_.clear();
  rightGroup_.clear();
  if (n == 0) {
    if (!warnedEmpty_) {
      warnedEmpty_ = true;
      spdlog::warn("carousel '{}' has no items and stays still", gameObject()->name());
    }
    return;
  }
  for (int i = 0; i < n; ++i) {
    engine::GameObject* child = gameObject()->GetChild(i);
    RectTransform* rt = engine::ui::RectOf(child);
    // A null rectangle still takes a slot, so that an index means the same child in Items and
    // CanvasItems; the loops over Items skip it.
    Items.emplace_back(rt);
    auto* group = child->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = child->AddComponent<engine::ui::CanvasGroup>();
    CanvasItems.emplace_back(group);
    // Listeners go on once per item, however often the carousel is set up again.
    bool wired =
        std::any_of(wired_.begin(), wired_.end(),
                    [child](const engine::Ref<engine::GameObject>& w) { return w.get() == child; });
    if (wired) continue;
    wired_.emplace_back(child);
    auto* trigger = child->GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = child->AddComponent<engine::ui::EventTrigger>();
    engine::Ref<RectTransform> item(rt);
    trigger->AddListener(
        EventTriggerType::PointerClick,
        [this, item](PointerEventData& e) {
          if (item) OnItemClick(item.get(), e);
        },
        this);
    trigger->AddListener(
        EventTriggerType::PointerDown, [this](PointerEventData& e) { OnItemDown(e); }, this);
    trigger->AddListener(
        EventTriggerType::BeginDrag, [this](PointerEventData& e) { OnBeginDrag(e); }, this);
    trigger->AddListener(
        EventTriggerType::Drag, [this](PointerEventData& e) { OnDrag(e); }, this);
    trigger->AddListener(
        EventTriggerType::EndDrag, [this](PointerEventData& e) { OnEndDrag(e); }, this);
  }
  // Together the groups name each item once: with n = 5 and startIndex 0, left is {4, 3} and right
  // is {0, 1, 2}.
  for (int i = 1; i <= n / 2; ++i) leftGroup_.push_back(Wrap(startIndex - i, n));
  for (int j = 0; j < (n + 1) / 2; ++j) rightGroup_.push_back(Wrap(startIndex + j, n));
  ScaleRate = Limit2;
  // The half count is rounded up: With = 100 and n = 5 give 300. This comes before the calls below
  // because ScaleAndFade divides by Limit for the alpha.
  Limit = static_cast<float>(With) * static_cast<float>((n + 1) / 2);
  for (int i : rightGroup_) ScaleAndFade(static_cast<size_t>(i), Limit2, true);
  for (int i : leftGroup_) ScaleAndFade(static_cast<size_t>(i), Limit, true);
}

// At x = 100 and a scaleDistance of 400 the scale is 0.75. At x = 500 it would be -0.25 and mirror
// the item, so clampNegative puts 0.1 instead.
void ScrollLoop::ScaleAndFade(size_t i, float scaleDistance, bool clampNegative) {
  RectTransform* rt = Items[i].get();
  if (!rt) return;
  float x = std::fabs(rt->anchoredPosition().x);
  float s = scaleDistance != 0 ? 1 - x / scaleDistance : 1;
  if (clampNegative && s < 0) s = 0.1f;
  rt->SetLocalScale({s, s, scale.z});
  if (engine::ui::CanvasGroup* g = CanvasItems[i].get())
    g->SetAlpha(Limit != 0 ? 1 - x / Limit : 1);
}

void ScrollLoop::UpdatePosition(Vec2 delta) {
  const int n = static_cast<int>(Items.size());
  if (n == 0) return;
  float nearest = 0;
  int nearestSibling = -1;
  for (size_t i = 0; i < Items.size(); ++i) {
    RectTransform* rt = Items[i].get();
    if (!rt) continue;
    Vec2 p = rt->anchoredPosition();
    // The focus tween already moves CurCenter; adding delta as well would count its movement
    // twice.
    if (rt != CurCenter.get()) p.x += delta.x;
    const float span = static_cast<float>(With) * static_cast<float>(n);
    int shift = 0;
    // An item past the edge it moves towards jumps by the whole row: with 5 items at spacing 100,
    // Limit is 300 and span 500, so one reaching -310 goes to 190 and its name changes from 1 to
    // 6.
    if (delta.x < 0 && p.x < -Limit) {
      p.x += span;
      shift = n;
    } else if (delta.x >= 0 && p.x > Limit) {
      p.x -= span;
      shift = -n;
    }
    rt->SetAnchoredPosition(p);
    if (shift != 0) {
      // Read before the sibling order changes, because ItemIndex falls back to the sibling
      // position when the name holds no number.
      int index = ItemIndex(rt->gameObject(), gameObject()->name(), warnedName_);
      rt->gameObject()->SetName(std::to_string(index + shift));
      rt->SetAsFirstSibling();
    }
    float s = Limit2 != 0 ? 1 - std::fabs(p.x) / Limit2 : 1;
    rt->SetLocalScale({s, s, scale.z});
    scale.x = s;
    scale.y = s;
    if (engine::ui::CanvasGroup* g = CanvasItems[i].get())
      g->SetAlpha(Limit != 0 ? 1 - std::fabs(p.x) / Limit : 1);
  }
  // A second pass, because SetAsFirstSibling shifts the sibling indexes of other items, and one
  // noted during the first pass could be stale by its end.
  for (auto& item : Items) {
    RectTransform* rt = item.get();
    if (!rt) continue;
    float x = std::fabs(rt->anchoredPosition().x);
    if (nearestSibling < 0 || x < nearest) {
      nearest = x;
      nearestSibling = rt->GetSiblingIndex();
    }
  }
  if (nearestSibling >= 0) CurIndex2 = nearestSibling;
}

int ScrollLoop::IndexOf(const RectTransform* rect) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == rect) return static_cast<int>(i);
  return -1;
}

// Tweens the item to x = 0 and passes each step's movement to UpdatePosition, so the rest of the
// row follows. A call during a running focus, or for a rectangle that is not in Items, does
// nothing.
void ScrollLoop::FocusItem(RectTransform* rect) {
  if (IsFocusing || !rect) return;
  int index = IndexOf(rect);
  if (index < 0) return;
  IsFocusing = true;
  CurCenter = rect;
  CurChoose = rect;
  CurIndex = index;
  _oldPosition = rect->anchoredPosition();
  engine::Ref<RectTransform> target(rect);
  engine::Ref<ScrollLoop> self(this);
  engine::Tweens::AnchorPosX(rect, 0, kFocusDuration)
      .OnUpdate([self, target] {
        if (!self || !target) return;
        Vec2 now = target->anchoredPosition();
        self->UpdatePosition(now - self->_oldPosition);
        self->_oldPosition = now;
      })
      .OnComplete([self] {
        if (!self) return;
        // The focus state is cleared before the callback, so OnFocusComplete can start another
        // focus at once.
        self->CurCenter = nullptr;
        self->IsFocusing = false;
        if (self->OnFocusComplete) self->OnFocusComplete();
      });
}

// StartIndex is a place in Items here, not the number in an item's name.
void ScrollLoop::FocusWithID() {
  if (StartIndex >= 0 && StartIndex < static_cast<int>(Items.size()))
    FocusItem(Items[static_cast<size_t>(StartIndex)].get());
}

void ScrollLoop::NextItemClick() {
  const int n = static_cast<int>(Items.size());
  if (n == 0) return;
  RealIndex += 1;
  CurIndex += 1;
  if (CurIndex >= n) CurIndex = 0;
  FocusItem(Items[static_cast<size_t>(CurIndex)].get());
}

void ScrollLoop::BackItemClick() {
  const int n = static_cast<int>(Items.size());
  if (n == 0) return;
  RealIndex -= 1;
  CurIndex -= 1;
  if (CurIndex < 0) CurIndex = n - 1;
  FocusItem(Items[static_cast<size_t>(CurIndex)].get());
}

// Without a canvas the raw screen position is used. The result also stays in pos.
Vec3 ScrollLoop::GetMousePosition(const PointerEventData& e) {
  engine::ui::Canvas* canvas = MyCanvas.get();
  RectTransform* rt = canvas ? canvas->rectTransform() : nullptr;
  if (!rt) {
    pos = e.position;
  } else {
    pos = rt->InverseTransformPoint(canvas->ScreenToWorld(e.position)).xy();
  }
  return {pos.x, pos.y, 0};
}

void ScrollLoop::OnItemDown(PointerEventData& e) {
  DownPosition = GetMousePosition(e);
  OnBeginDrag(e);
}

// A pointer that moved farther than kTapSlop since the press was dragging, and OnEndDrag settles
// that case.
void ScrollLoop::OnItemClick(RectTransform* item, PointerEventData& e) {
  Vec3 now = GetMousePosition(e);
  if ((now - DownPosition).Length() <= kTapSlop) FocusItem(item);
}

void ScrollLoop::OnBeginDrag(PointerEventData& e) {
  if (IsFocusing) return;
  _oldPosition = GetMousePosition(e).xy();
}

void ScrollLoop::OnDrag(PointerEventData& e) {
  if (IsFocusing) return;
  CurChoose = nullptr;
  _newPosition = GetMousePosition(e).xy();
  UpdatePosition(_newPosition - _oldPosition);
  // Moving the reference point on makes the next delta cover only the new movement.
  _oldPosition = _newPosition;
}

// Measures the items again instead of using CurIndex2, which is a sibling index and stops matching
// Items once items wrap. With no live item, nearest stays null and FocusItem ignores it.
void ScrollLoop::OnEndDrag(PointerEventData&) {
  if (IsFocusing) return;
  RectTransform* nearest = nullptr;
  float best = 0;
  for (auto& item : Items) {
    RectTransform* rt = item.get();
    if (!rt) continue;
    float x = std::fabs(rt->anchoredPosition().x);
    if (!nearest || x < best) {
      nearest = rt;
      best = x;
    }
  }
  FocusItem(nearest);
}

}  // namespace ZelkFramework
