// A horizontal carousel of the widget's direct children: the items wrap around endlessly,
// shrink and fade with their distance from the centre, and settle with the nearest item at
// the centre after a drag, a tap on an item or a next or previous button. Each item's name
// holds its logical index ("0", "1", ...), which grows or shrinks by the item count as the
// item wraps; a name without one counts by its sibling position (warned once).
//
// Inert until InitWithStartIndex (at Start when "AutoOrder", else called by the screen); a
// carousel without items stays inert. Layout properties: "StartIndex", "With" (spacing),
// "Limit2" (scale distance), "AutoOrder", "UseAlpha", "MinScale".
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace ZelkFramework {

// Marks an item with an index; nothing reads it.
class ScrollLoopItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  int32_t Index = 0;
  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("Index", Index); }
};

class ScrollLoop : public BaseUIComp,
                   public engine::ui::LayoutBound,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler,
                   public engine::ui::EndDragHandler {
 public:
  static constexpr float kFocusDuration = 0.2f;
  static constexpr float kTapSlop = 0.1f;  // canvas units between press and release

  std::function<void()> OnFocusComplete;
  bool UseAlpha = false;  // not read
  std::vector<engine::Ref<engine::ui::RectTransform>> Items;
  std::vector<engine::Ref<engine::ui::CanvasGroup>> CanvasItems;
  engine::Ref<engine::ui::Canvas> MyCanvas;
  int32_t StartIndex = 0;
  int32_t RealIndex = 0;  // +1 per next click, -1 per previous click, unbounded
  int32_t CurIndex = 0;   // index in Items of the focused item
  int32_t CurIndex2 = 0;  // sibling index of the item nearest the centre after the last move
  int32_t With = 100;     // item spacing along x
  float Limit = 0;        // half span: With x ceil(n / 2)
  float Limit2 = 400;     // scale distance
  float ScaleRate = 0;    // not read
  engine::Vec3 scale{1, 1, 1};
  engine::Vec2 _oldPosition, _newPosition;
  engine::Ref<engine::ui::RectTransform> CurCenter;
  engine::Ref<engine::ui::RectTransform> CurChoose;
  bool IsFocusing = false;
  bool IsDrawing = false;  // not read
  engine::Vec3 DownPosition;
  bool AutoOrder = false;
  float MinScale = 0.5f;  // not read
  engine::Vec2 pos;

  void InitWithStartIndex(int startIndex);
  void TestOrder() { InitWithStartIndex(StartIndex); }
  void FocusWithID();
  void FocusItem(engine::ui::RectTransform* rect);
  void NextItemClick();
  void BackItemClick();
  void UpdatePosition(engine::Vec2 delta);
  // The pointer's screen position as a local point of MyCanvas's rectangle.
  engine::Vec3 GetMousePosition(const engine::ui::PointerEventData& e);

  // Indexes in Items of the two groups the last InitWithStartIndex scaled.
  const std::vector<int>& LeftGroup() const { return leftGroup_; }
  const std::vector<int>& RightGroup() const { return rightGroup_; }

  void OnBeginDrag(engine::ui::PointerEventData& e) override;
  void OnDrag(engine::ui::PointerEventData& e) override;
  void OnEndDrag(engine::ui::PointerEventData& e) override;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;

 private:
  void OnItemDown(engine::ui::PointerEventData& e);
  void OnItemClick(engine::ui::RectTransform* item, engine::ui::PointerEventData& e);
  void ScaleAndFade(size_t i, float scaleDistance, bool clampNegative);
  int IndexOf(const engine::ui::RectTransform* rect) const;

  std::vector<int> leftGroup_, rightGroup_;
  std::vector<engine::Ref<engine::GameObject>> wired_;
  bool warnedName_ = false;
  bool warnedEmpty_ = false;
};

}  // namespace ZelkFramework
