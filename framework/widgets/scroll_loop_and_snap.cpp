/*
 * Shows many pages through a few page views by moving views that scrolled out to the other end and
 * renaming them. Init places the views and computes one content position per page; before that,
 * Focus finds no position and CheckPosition returns at once. CheckPosition does the recycling,
 * called at the end of a smooth Focus, from OnDrag while the pointer moves and from Update while
 * the content glides. Only Focus changes oldIndex, so a drag does not alter the page the buttons
 * count from.
 */
#include "framework/widgets/scroll_loop_and_snap.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/widgets/layout_paths.h"
#include "framework/widgets/scroll_item_index.h"

namespace ZelkFramework {

namespace {
using engine::Vec2;
using engine::ui::RectTransform;
}  // namespace

void ScrollLoopAndSnap::BindLayout(engine::ui::LayoutBinder& b) {
  BindPathProperty(b, "ButtonNext", ButtonNext);
  BindPathProperty(b, "ButtonPrevious", ButtonPrevious);
  BindPathProperty(b, "Content", Content);
  BindPathProperty(b, "ScrollRect", scrollRect);
  b.Value("PageIndex", PageIndex);
  b.Value("NumOfPage", NumOfPage);
}

void ScrollLoopAndSnap::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ui::ScrollRect>();
  // Clicks during a focus are dropped. Stepping past either end needs no test here, as Focus
  // rejects an index outside Positions.
  if (ButtonNext)
    ButtonNext->onClick.AddListener(
        [this] {
          if (!IsFocusing) Focus(oldIndex + 1, true, true, 1);
        },
        this);
  if (ButtonPrevious)
    ButtonPrevious->onClick.AddListener(
        [this] {
          if (!IsFocusing) Focus(oldIndex - 1, true, true, -1);
        },
        this);
}

int ScrollLoopAndSnap::PageOf(const engine::GameObject* view) {
  return ItemIndex(view, gameObject()->name(), warnedName_);
}

void ScrollLoopAndSnap::StopContentTweens() {
  if (Content) engine::Tweens::Kill(Content.get());
}

void ScrollLoopAndSnap::Init(int maxPage) {
  if (!Content || Content->childCount() == 0) {
    spdlog::warn("pager '{}' has no page views and stays still", gameObject()->name());
    return;
  }
  NumOfPage = maxPage;
  RectTransform* first = engine::ui::RectOf(Content->gameObject()->GetChild(0));
  // The first view's height is used for all pages, so the views need to be equally tall.
  size = first ? first->rect().height : 0;
  Content->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                     size * static_cast<float>(NumOfPage));
  // Raising the content by size * i shows page i: with size 800, Positions[2] is 1600, which
  // cancels the -1600 given to view 2 below.
  for (int i = 0; i < NumOfPage; ++i) Positions.push_back({0, size * static_cast<float>(i), 0});
  for (int b = 0; b < Content->childCount(); ++b) {
    RectTransform* view = engine::ui::RectOf(Content->gameObject()->GetChild(b));
    if (!view) continue;
    view->SetAnchoredPosition({0, -size * static_cast<float>(b)});
    Items.emplace_back(view);
  }
  ready_ = true;
  UpdateButtons();
}

// Shows both buttons, then hides those with nowhere to go; with a single page both tests hold and
// both disappear.
void ScrollLoopAndSnap::UpdateButtons() {
  if (ButtonNext) ButtonNext->gameObject()->SetActive(true);
  if (ButtonPrevious) ButtonPrevious->gameObject()->SetActive(true);
  if (oldIndex == 0 && ButtonPrevious) ButtonPrevious->gameObject()->SetActive(false);
  if (oldIndex + 1 == NumOfPage && ButtonNext) ButtonNext->gameObject()->SetActive(false);
}

// A positive check means the content rises, so views above go after the last one; a negative check
// moves views below to the front. Sibling order follows page order while Items keeps its own, so
// siblings can be reordered inside the loop, and the end view is looked up again for each item.
void ScrollLoopAndSnap::CheckPosition(int check) {
  if (!ready_ || check == 0 || !Content || !scrollRect) return;
  RectTransform* view = engine::ui::RectOf(scrollRect->gameObject());
  if (!view) return;
  engine::GameObject* content = Content->gameObject();
  for (auto& item : Items) {
    RectTransform* page = item.get();
    if (!page || content->childCount() == 0) continue;
    // Where the page view's pivot is, in the scroll view's own units.
    Vec2 at = view->InverseTransformPoint(page->position()).xy();
    float d = at.Length();
    if (check < 0 && d > kRecycleBelow && at.y < 0) {
      engine::GameObject* first = content->GetChild(0);
      int m = PageOf(first);
      if (m < 1) continue;
      page->SetAnchoredPosition(engine::ui::RectOf(first)->anchoredPosition() + Vec2{0, size});
      page->gameObject()->SetName(std::to_string(m - 1));
      page->SetAsFirstSibling();
      if (OnChanged) OnChanged(m - 1);
    } else if (check > 0 && d > kRecycleAbove && at.y > 0) {
      engine::GameObject* last = content->GetChild(content->childCount() - 1);
      int m = PageOf(last);
      // The last page has no page after it, as the first has none before it.
      if (m + 1 >= NumOfPage) continue;
      // With views 0, 1, 2 and size 800, view 0 goes to -1600 - 800 = -2400, is renamed 3 and
      // becomes the last sibling, from which the next recycled view continues.
      page->SetAnchoredPosition(engine::ui::RectOf(last)->anchoredPosition() - Vec2{0, size});
      page->gameObject()->SetName(std::to_string(m + 1));
      page->SetAsLastSibling();
      if (OnChanged) OnChanged(m + 1);
    }
  }
}

void ScrollLoopAndSnap::Focus(int index, bool isSmooth, bool isBaseSpeed, int check) {
  if (index < 0 || index >= static_cast<int>(Positions.size()) || !Content) return;
  // Set before the calls below, because UpdateButtons reads it.
  oldIndex = index;
  if (OnStartChanged) OnStartChanged(index);
  UpdateButtons();
  Vec2 target = Positions[static_cast<size_t>(index)].xy();
  // An instant jump ends here, without recycling and without raising OnChanged; check matters only
  // to the tween.
  if (!isSmooth) {
    Content->SetAnchoredPosition(target);
    return;
  }
  IsFocusing = true;
  // Disabled so that the scroll view's own motion does not compete with the tween for the
  // content's position.
  if (scrollRect) scrollRect->SetEnabled(false);
  StopContentTweens();
  engine::Ref<ScrollLoopAndSnap> self(this);
  // When speed based, the number is a rate instead of a duration: 800 units at 1500 per second
  // take about 0.53 s.
  auto tween =
      engine::Tweens::AnchorPos(Content.get(), target, isBaseSpeed ? kBaseSpeed : kFocusDuration);
  if (isBaseSpeed) tween.SetSpeedBased();
  tween.OnComplete([self, check] {
    if (!self) return;
    if (self->scrollRect) self->scrollRect->SetEnabled(true);
    self->CheckPosition(check);
    if (self->OnChanged) self->OnChanged(self->oldIndex);
    // Cleared last, so button clicks are still ignored while OnChanged runs.
    self->IsFocusing = false;
  });
}

// Covers the glide after a release; during a drag, OnDrag does the recycling from the pointer's
// movement.
void ScrollLoopAndSnap::Update() {
  if (!ready_ || IsDragging || !scrollRect) return;
  float vy = scrollRect->velocity().y;
  if (vy > 0) {
    CheckPosition(1);
  } else if (vy < 0) {
    CheckPosition(-1);
  }
}

bool ScrollLoopAndSnap::AcceptsDrag(const engine::ui::PointerEventData& e) const {
  return scrollRect && scrollRect->AcceptsDrag(e);
}

void ScrollLoopAndSnap::OnBeginDrag(engine::ui::PointerEventData& e) {
  StopContentTweens();
  // A focus cut short by the finger gives the scroll view back (its end never comes), and
  // the scroll view takes this drag from its start.
  if (IsFocusing && scrollRect && !scrollRect->enabled()) {
    scrollRect->SetEnabled(true);
    scrollRect->OnBeginDrag(e);
  }
  IsDragging = true;
  // Cleared after the test above has read it. The killed tween will not clear it, and the buttons
  // ignore clicks while it is set.
  IsFocusing = false;
}

void ScrollLoopAndSnap::OnDrag(engine::ui::PointerEventData& e) {
  IsDragging = true;
  if (e.delta.y > 0) {
    CheckPosition(1);
  } else if (e.delta.y < 0) {
    CheckPosition(-1);
  }
}

void ScrollLoopAndSnap::OnEndDrag(engine::ui::PointerEventData&) { IsDragging = false; }

}  // namespace ZelkFramework
