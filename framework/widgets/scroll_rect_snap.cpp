#include "framework/widgets/scroll_rect_snap.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {

namespace {

using engine::Vec2;
using engine::ui::RectTransform;

float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The rectangle the edge bands are measured in: the screen stack's "UI" container, else the
// root canvas above `rt`.
RectTransform* BandContainer(const RectTransform* rt) {
  if (CanvasManager::IsInstanceValid() ||
      engine::GameObject::FindObjectOfType<CanvasManager>() != nullptr)
    if (RectTransform* ui = CanvasManager::UIRectTrans()) return ui;
  engine::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
  return canvas ? canvas->rectTransform() : nullptr;
}

}  // namespace

float ScrollRectSnap::HolderSize() const {
  RectTransform* view = viewport();
  return view ? At(view->rect().size(), Axis()) : 0.0f;
}

void ScrollRectSnap::StopContentTweens() {
  if (RectTransform* c = content()) engine::Tweens::Kill(c);
}

void ScrollRectSnap::Layout(float childSize) {
  RectTransform* c = content();
  if (!c) return;
  const int axis = Axis();
  const auto rtAxis = axis == 0 ? engine::ui::Axis::Horizontal : engine::ui::Axis::Vertical;
  PageNum = 0;
  for (int i = 0; i < c->childCount(); ++i) {
    engine::GameObject* child = c->gameObject()->GetChild(i);
    if (!child->activeSelf()) continue;
    ++PageNum;
    if (RectTransform* rt = engine::ui::RectOf(child))
      rt->SetSizeWithCurrentAnchors(rtAxis, childSize);
  }
  c->SetSizeWithCurrentAnchors(rtAxis, static_cast<float>(PageNum) * childSize);
  positionOffsets.clear();
  for (int i = 0; i < PageNum; ++i) {
    float at = -static_cast<float>(i) * childSize;
    positionOffsets.push_back(axis == 0 ? Vec2{at, 0} : Vec2{0, at});
  }
  engine::ui::HorizontalOrVerticalLayoutGroup* group =
      c->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
  if (!group) group = c->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  group->SetChildAlignment(engine::ui::TextAnchor::MiddleLeft);
  // The pages keep the size given here; a group that sized them along the axis would undo it.
  group->SetChildControlSize(axis == 0 ? false : group->childControlWidth(),
                             axis == 1 ? false : group->childControlHeight());
  childSize_ = childSize;
  holderAtInit_ = HolderSize();
}

void ScrollRectSnap::Init(float childSize, int beginIndex) {
  if (!content()) {
    spdlog::error("page strip '{}' has no content to lay out", gameObject()->name());
    return;
  }
  Layout(childSize);
  Focus(beginIndex, false);
}

void ScrollRectSnap::Focus(int index, bool isSmooth) {
  StopMovement();
  RectTransform* c = content();
  // Negative, past the active pages or past the laid-out offsets: nothing more.
  if (!c || index < 0 || index >= static_cast<int>(positionOffsets.size())) return;
  int count = 0;
  for (int i = 0; i < c->childCount(); ++i) {
    if (!c->gameObject()->GetChild(i)->activeSelf()) continue;
    if (count++ != index) continue;
    StopContentTweens();
    if (isSmooth) {
      engine::Ref<ScrollRectSnap> self(this);
      focusTween_ = engine::Tweens::AnchorPos(c, positionOffsets[static_cast<size_t>(index)],
                                              BaseFocusDuration)
                        .OnComplete([self] {
                          // The view's own glide and spring-back must not carry on past the page.
                          if (self) self->StopMovement();
                        });
    } else {
      c->SetAnchoredPosition(positionOffsets[static_cast<size_t>(index)]);
    }
    currentIndex = index;
    if (OnScrollIndexChanged) OnScrollIndexChanged(index);
    return;
  }
}

bool ScrollRectSnap::InBorderBand(Vec2 screen) const {
  if (!horizontal() && !vertical()) return true;
  const int axis = Axis();
  float p = At(screen, axis);
  float size = At(engine::ui::Canvas::ScreenSize(), axis);
  if (RectTransform* box = BandContainer(engine::ui::RectOf(gameObject()))) {
    if (engine::ui::Canvas* canvas = box->canvas()) {
      Vec2 local = box->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
      engine::Rect r = box->rect();
      p = At(local, axis) - (axis == 0 ? r.x : r.y);
      size = At(r.size(), axis);
    }
  }
  return p <= kBorderBand * size || p >= (1 - kBorderBand) * size;
}

bool ScrollRectSnap::ClaimsDrag(const engine::ui::PointerEventData& e) const {
  return isActiveAndEnabled() && (horizontal() || vertical()) && AcceptsDrag(e) &&
         InBorderBand(e.pressPosition);
}

void ScrollRectSnap::OnBeginDrag(engine::ui::PointerEventData& e) {
  if (!DragBorderOnly || InBorderBand(e.pressPosition)) {
    allowDraw = true;
    ScrollRect::OnBeginDrag(e);
    StopContentTweens();
  } else {
    allowDraw = false;
    StopMovement();
  }
}

void ScrollRectSnap::OnDrag(engine::ui::PointerEventData& e) {
  if (allowDraw) ScrollRect::OnDrag(e);
}

void ScrollRectSnap::OnEndDrag(engine::ui::PointerEventData& e) {
  if (!allowDraw) return;
  ScrollRect::OnEndDrag(e);
  // An Init that matched no active page leaves no page to snap from.
  if (currentIndex < 0 || currentIndex >= PageNum ||
      currentIndex >= static_cast<int>(positionOffsets.size()) || !content())
    return;
  const int axis = Axis();
  float d =
      At(content()->anchoredPosition() - positionOffsets[static_cast<size_t>(currentIndex)], axis);
  int target = currentIndex;
  if (d > ValueChangeScrollIndex) {
    target = currentIndex - 1;
  } else if (d < -ValueChangeScrollIndex) {
    target = currentIndex + 1;
  }
  Focus(std::clamp(target, 0, PageNum - 1), true);
}

void ScrollRectSnap::LateUpdate() {
  // The holder changed size (a resized window): lay the pages out again at the new size and
  // keep the current page in view, without announcing it as a new page.
  float holder = HolderSize();
  if (childSize_ > 0 && holderAtInit_ > 0 && holder > 0 &&
      std::fabs(holder - holderAtInit_) > 0.01f && !isDragging()) {
    Layout(childSize_ * holder / holderAtInit_);
    if (currentIndex >= 0 && currentIndex < static_cast<int>(positionOffsets.size())) {
      StopContentTweens();
      StopMovement();
      content()->SetAnchoredPosition(positionOffsets[static_cast<size_t>(currentIndex)]);
    }
  }
  // While the content glides to a page, the tween moves it, not the view's inertia.
  if (focusTween_.IsActive()) StopMovement();
  ScrollRect::LateUpdate();
}

}  // namespace ZelkFramework
