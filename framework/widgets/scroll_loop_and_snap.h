// A vertical pager over a scroll view that recycles a few page views as the content moves,
// snaps to pages and shows next and previous buttons. Each page view's name holds its page
// index ("0", "1", ...); a recycled view takes its new page's index and OnChanged asks the
// screen to fill it. Views are recycled only to pages that exist (0 .. NumOfPage - 1).
//
// Inert until Init (a content without page views stays inert); the buttons work from
// creation. Distances are measured in the scroll view's own units. Layout properties:
// "ButtonNext", "ButtonPrevious", "Content", "ScrollRect" (paths; the scroll view on the same
// object when absent), "PageIndex", "NumOfPage".
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace ZelkFramework {

class ScrollLoopAndSnap : public BaseUIComp,
                          public engine::ui::LayoutBound,
                          public engine::ui::BeginDragHandler,
                          public engine::ui::DragHandler,
                          public engine::ui::EndDragHandler {
 public:
  static constexpr float kFocusDuration = 0.1f;
  static constexpr float kBaseSpeed = 1500;   // units per second of a timed focus
  static constexpr float kRecycleBelow = 10;  // distances past which a view is recycled
  static constexpr float kRecycleAbove = 15;

  engine::Ref<engine::ui::Button> ButtonNext, ButtonPrevious;
  int32_t PageIndex = 0;  // the page FocusPageIndex shows
  int32_t NumOfPage = 0;
  std::vector<engine::Vec3> Positions;  // content position of each page
  float size = 0;                       // page height
  engine::Ref<engine::ui::RectTransform> Content;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  int32_t oldIndex = 0;                     // the current page
  std::function<void(int)> OnChanged;       // page shown
  std::function<void(int)> OnStartChanged;  // page about to be focused
  std::vector<engine::Ref<engine::ui::RectTransform>> Items;
  bool IsDragging = false;
  bool IsFocusing = false;

  void Init(int maxPage);
  void Focus(int index, bool isSmooth, bool isBaseSpeed, int check);
  void FocusPageIndex() { Focus(PageIndex, true, false, 0); }
  void UpdateButtons();
  void CheckPosition(int check);

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;
  // Takes the drags its scroll view takes.
  bool AcceptsDrag(const engine::ui::PointerEventData& e) const override;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Update() override;

 private:
  int PageOf(const engine::GameObject* view);
  void StopContentTweens();

  bool ready_ = false;
  bool warnedName_ = false;
};

}  // namespace ZelkFramework
