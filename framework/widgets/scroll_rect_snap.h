// A paged scroll view: its content is a row (or a column) of equally sized pages, a release
// snaps to the nearest page or moves one page on, and a swipe may begin only in the edge
// bands, the outer 15% of the screen container on either side, so that drags in the middle
// stay with the page's own controls. A swipe begun in a band takes precedence over the scroll
// views of the page below it (a row of cards), so it changes the page wherever it starts.
//
// The bands are measured in local units of the screen stack's "UI" container (the canvas root
// when there is no screen stack), so they hold at every window size. When the holder's size
// along the axis changes (the window was resized), the pages are laid out again at the new
// size and the current page stays in view.
//
//   strip->Init(holderWidth, 1);                      // pages as wide as the holder, page 1
//   strip->OnScrollIndexChanged = [this](int page) { ... };
//   strip->Focus(2, true);
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ZelkFramework {

class ScrollRectSnap : public engine::ui::ScrollRect {
 public:
  static constexpr bool DragBorderOnly = true;
  static constexpr float BaseFocusDuration = 0.1f;
  static constexpr float ValueChangeScrollIndex = 150.0f;
  // The edge bands, as fractions of the container along the axis.
  static constexpr float kBorderBand = 0.15f;

  // Raised with the page index whenever a page is focused.
  std::function<void(int)> OnScrollIndexChanged;

  // Sizes every active page of the content to `childSize` along the axis, the content to
  // hold them all, and shows page `beginIndex` at once.
  void Init(float childSize, int beginIndex);
  // Shows page `index` (counting active pages), gliding there when `isSmooth`. An index with
  // no active page changes nothing but stopping the movement.
  void Focus(int index, bool isSmooth);

  int CurrentIndex() const { return currentIndex; }
  int GetPageNum() const { return PageNum; }
  void SetPageNum(int n) { PageNum = n; }
  const std::vector<engine::Vec2>& PositionOffsets() const { return positionOffsets; }
  bool AllowDraw() const { return allowDraw; }

  // Whether a press at this screen point lies in an edge band (always, for a view that
  // scrolls along neither axis).
  bool InBorderBand(engine::Vec2 screen) const;

  bool ClaimsDrag(const engine::ui::PointerEventData& e) const override;
  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  void LateUpdate() override;

 private:
  int Axis() const { return horizontal() ? 0 : 1; }
  float HolderSize() const;
  void StopContentTweens();
  void Layout(float childSize);

  engine::TweenHandle focusTween_;
  int currentIndex = -1;
  int PageNum = 0;
  std::vector<engine::Vec2> positionOffsets;
  bool allowDraw = true;
  float childSize_ = 0;
  float holderAtInit_ = 0;  // the holder's size when the pages were last laid out
};

}  // namespace ZelkFramework
