/*
 * Turns free scrolling into paging along one axis. Start counts the pages and places the content;
 * after that each page change goes through SetPage, which stores a target, and LateUpdate glides
 * the content there frame by frame. A drag cancels the glide when it begins and starts a new one
 * through SetPage when it ends.
 */
#include "framework/widgets/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ZelkFramework {

namespace {
float At(engine::Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

float ScrollSnapRect::PageSize() const {
  engine::ui::RectTransform* view = viewport();
  return view ? At(view->rect().size(), Axis()) : 0.0f;
}

// Page 0 shows with the content at its start; each next page lies one page further along the
// axis (to the left for a row, upwards for a column).
engine::Vec2 ScrollSnapRect::PagePosition(int page) const {
  engine::Vec2 p = content() ? content()->anchoredPosition() : engine::Vec2{};
  float offset = static_cast<float>(page) * PageSize();
  if (Axis() == 0) {
    // With a page size of 400, page 2 of a row lies at x = -800; the other axis keeps the
    // content's present value.
    p.x = -offset;
  } else {
    p.y = offset;
  }
  return p;
}

int ScrollSnapRect::NearestPage() const {
  // Guards the division below, and also std::clamp, whose upper bound would be -1 with no pages.
  if (!content() || pageCount_ == 0 || PageSize() <= 0) return currentPage_;
  float along = At(content()->anchoredPosition(), Axis());
  // A row 400 wide with its content at x = -610 gives 1.525, which rounds to page 2.
  float pages = (Axis() == 0 ? -along : along) / PageSize();
  return std::clamp(static_cast<int>(std::lround(pages)), 0, pageCount_ - 1);
}

void ScrollSnapRect::Start() {
  // The count is taken once; children added later do not change it.
  pageCount_ = content() ? content()->childCount() : 0;
  if (pageCount_ > 0) {
    currentPage_ = std::clamp(startingPage, 0, pageCount_ - 1);
    content()->SetAnchoredPosition(PagePosition(currentPage_));
  }
  if (prevButton)
    if (auto* b = prevButton->GetComponent<engine::ui::Button>())
      b->onClick.AddListener([this] { PreviousScreen(); }, this);
  if (nextButton)
    if (auto* b = nextButton->GetComponent<engine::ui::Button>())
      b->onClick.AddListener([this] { NextScreen(); }, this);
  ShowMarkers();
}

void ScrollSnapRect::SetPage(int page) {
  if (pageCount_ == 0) return;
  currentPage_ = std::clamp(page, 0, pageCount_ - 1);
  lerpTarget_ = PagePosition(currentPage_);
  lerping_ = true;
  StopMovement();
  ShowMarkers();
}

void ScrollSnapRect::OnBeginDrag(engine::ui::PointerEventData& e) {
  lerping_ = false;
  dragStartTime_ = engine::Time::unscaledTime();
  dragStartScreen_ = e.pressPosition;
  ScrollRect::OnBeginDrag(e);
}

void ScrollSnapRect::OnEndDrag(engine::ui::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  float moved = At(e.position - dragStartScreen_, Axis());
  bool fast = engine::Time::unscaledTime() - dragStartTime_ < fastSwipeThresholdTime &&
              std::fabs(moved) > static_cast<float>(fastSwipeThresholdDistance);
  if (fast) {
    // A row moves on when the finger goes left; a column when it goes up.
    bool forward = Axis() == 0 ? moved < 0 : moved > 0;
    // Steps from the page before the drag, not from the nearest one. SetPage clamps, so a swipe
    // past the last page glides back to it.
    SetPage(currentPage_ + (forward ? 1 : -1));
  } else {
    SetPage(NearestPage());
  }
}

void ScrollSnapRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (!lerping_ || !content()) return;
  StopMovement();
  engine::Vec2 p = content()->anchoredPosition();
  // At rate 10 a 0.02 s frame covers 0.2 of the remaining way. A 0.2 s frame would give 2 and
  // overshoot, hence the cap at 1.
  float t = std::min(1.0f, decelerationRate * engine::Time::unscaledDeltaTime());
  engine::Vec2 next = engine::Vec2::Lerp(p, lerpTarget_, t);
  // Each step covers only a fraction of the rest, so the glide needs a cut-off to land exactly and
  // end.
  if (std::fabs(At(next - lerpTarget_, Axis())) < 0.25f) {
    next = lerpTarget_;
    lerping_ = false;
  }
  SetContentAnchoredPosition(next);
}

void ScrollSnapRect::ShowMarkers() {
  if (!pageSelectionIcons) return;
  for (int i = 0; i < pageSelectionIcons->childCount(); ++i)
    if (auto* img = pageSelectionIcons->GetChild(i)->GetComponent<engine::ui::Image>())
      img->SetSprite(i == currentPage_ ? selectedPage : unselectedPage);
}

}  // namespace ZelkFramework
