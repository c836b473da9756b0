// Layout groups place the active children of their object: in a row, in a column, or in a grid
// of equal cells, inside padding, with spacing and a nine-way child alignment. Children are
// anchored to the top-left and placed again whenever what the layout depends on changes (the
// group's size or settings, the children, their sizes); in between, code may move them freely.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_element.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Behaviour {
 public:
  Padding padding() const { return padding_; }
  void SetPadding(Padding p) {
    padding_ = p;
    MarkDirty();
  }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    MarkDirty();
  }

  // Totals of the children (with padding), computed by the layout pass.
  AxisSizes totals(int axis) const { return totals_[axis]; }
  // The children that take part, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;

  // The layout pass: totals bottom-up, then placement top-down.
  virtual void CalculateTotals() = 0;
  void Apply();
  void MarkDirty() { dirty_ = true; }

 protected:
  virtual void PlaceChildren() = 0;
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float AlignmentOn(int axis) const;
  float PaddingOn(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  }
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

  Padding padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  AxisSizes totals_[2];

 private:
  std::vector<float> Signature() const;
  std::vector<float> lastSignature_;
  bool dirty_ = true;
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) {
    spacing_ = s;
    MarkDirty();
  }
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlSize(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    MarkDirty();
  }
  bool childForceExpandWidth() const { return expand_[0]; }
  bool childForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    MarkDirty();
  }

  void CalculateTotals() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void PlaceChildren() override;

 private:
  AxisSizes ChildSizes(const RectTransform* child, int axis) const;
  void CalcAlongAxis(int axis);
  void SetAlongAxis(int axis);

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) {
    cellSize_ = s;
    MarkDirty();
  }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) {
    spacing_ = s;
    MarkDirty();
  }
  GridCorner startCorner() const { return startCorner_; }
  void SetStartCorner(GridCorner c) {
    startCorner_ = c;
    MarkDirty();
  }
  // Fill rows first (horizontal) or columns first (vertical).
  bool fillRowsFirst() const { return rowsFirst_; }
  void SetFillRowsFirst(bool v) {
    rowsFirst_ = v;
    MarkDirty();
  }
  GridConstraint constraint() const { return constraint_; }
  int constraintCount() const { return constraintCount_; }
  void SetConstraint(GridConstraint c, int count) {
    constraint_ = c;
    constraintCount_ = count < 1 ? 1 : count;
    MarkDirty();
  }

  void CalculateTotals() override;

 protected:
  void PlaceChildren() override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  GridCorner startCorner_ = GridCorner::UpperLeft;
  bool rowsFirst_ = true;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
