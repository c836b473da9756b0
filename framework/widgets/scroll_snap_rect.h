// A paged scroll view: its content holds pages as wide (or as tall) as the viewport, side by
// side. A release snaps to the nearest page; a fast swipe (shorter than `fastSwipeThresholdTime`
// of real time and longer than `fastSwipeThresholdDistance` screen pixels along the axis) moves
// one page on in the swipe's direction. The previous and next buttons move one page, and the
// page markers under `pageSelectionIcons` show the current page with `selectedPage`.
//
//   auto* pages = view->AddComponent<ScrollSnapRect>();
//   pages->SetContent(contentRect);       // one child per page
//   pages->startingPage = 1;
//   pages->prevButton = prev; pages->nextButton = next;
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_rect.h"

namespace ZelkFramework {

class ScrollSnapRect : public engine::ui::ScrollRect {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  // How fast the content closes on its page after a release, per second.
  float decelerationRate = 10.0f;
  engine::Ref<engine::GameObject> prevButton;
  engine::Ref<engine::GameObject> nextButton;
  engine::Ref<engine::GameObject> pageSelectionIcons;
  engine::Sprite unselectedPage;
  engine::Sprite selectedPage;

  int CurrentPage() const { return currentPage_; }
  int PageCount() const { return pageCount_; }
  // Moves to `page` (clamped to the pages there are), gliding there.
  void SetPage(int page);
  void NextScreen() { SetPage(currentPage_ + 1); }
  void PreviousScreen() { SetPage(currentPage_ - 1); }

  void Start() override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void LateUpdate() override;

 private:
  int Axis() const { return horizontal() ? 0 : 1; }
  float PageSize() const;
  engine::Vec2 PagePosition(int page) const;
  int NearestPage() const;
  void ShowMarkers();

  int pageCount_ = 0;
  int currentPage_ = 0;
  bool lerping_ = false;
  engine::Vec2 lerpTarget_;
  float dragStartTime_ = 0;
  engine::Vec2 dragStartScreen_;  // where the press began
};

}  // namespace ZelkFramework
