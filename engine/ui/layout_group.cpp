/*
 * Positions the children of rows, columns and grids inside their parent's rectangle. Apply is the
 * entry point: it compares a signature of the inputs with the last one and calls PlaceChildren
 * only when that or dirty_ asks for it. PlaceChildren first refreshes totals_, the group's own
 * size needs, which an enclosing group reads through LayoutSizesOf. Axis 0 is horizontal and axis
 * 1 vertical, with positions measured from the left and top edges.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
float At(Vec2 v, int i) { return i == 0 ? v.x : v.y; }
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  if (!gameObject()) return out;
  for (auto& child : gameObject()->children()) {
    if (!child->IsAlive()) continue;
    RectTransform* rt = RectOf(child.get());
    // A child without a RectTransform gives null here, which TakesPartInLayout turns down, so
    // callers get no null entries.
    if (TakesPartInLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOn(int axis) const {
  // Relies on the alignments being numbered row by row, three to a row: 5 gives 5 % 3 = 2, so 1.0
  // (right), and 5 / 3 = 1, so 0.5 (middle).
  int i = static_cast<int>(childAlignment_);
  // Measured from the start edge: left for x, top for y.
  return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  RectTransform* rt = RectOf(gameObject());
  float available = rt ? At(rt->rect().size(), axis) : 0;
  // With 200 available, 10 of padding at each end and 100 required, the surplus is 80; centred,
  // the start is 10 + 40 = 50. When the content is too large the surplus is negative, and centred
  // content sticks out equally on both sides of the padded area.
  float surplus = available - (requiredWithoutPadding + PaddingOn(axis));
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOn(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, At(child->rect().size(), axis));
}

// Holds the inputs that are watched for changes. Settings such as spacing, padding and alignment
// are not among them, so a change to one of those takes effect only through dirty_.
std::vector<float> LayoutGroup::Signature() const {
  std::vector<float> sig;
  RectTransform* rt = RectOf(gameObject());
  Vec2 size = rt ? rt->rect().size() : Vec2{};
  sig.push_back(size.x);
  sig.push_back(size.y);
  for (RectTransform* c : LayoutChildren()) {
    // The child's identity and what it asks for; its position is ours to set, not an input.
    auto id = reinterpret_cast<uintptr_t>(c);
    // A float holds whole numbers exactly only up to 24 bits, so the address is split in two;
    // stored whole it would be rounded, and neighbouring objects could look the same.
    sig.push_back(static_cast<float>(id & 0xffffff));
    sig.push_back(static_cast<float>((id >> 24) & 0xffffff));
    Vec2 cs = c->rect().size();
    sig.push_back(cs.x);
    sig.push_back(cs.y);
    for (int axis = 0; axis < 2; ++axis) {
      AxisSizes s = LayoutSizesOf(c, axis);
      sig.push_back(s.min);
      sig.push_back(s.preferred);
      sig.push_back(s.flexible);
    }
  }
  return sig;
}

void LayoutGroup::Apply() {
  auto sig = Signature();
  if (!dirty_ && sig == lastSignature_) return;
  PlaceChildren();
  dirty_ = false;
  // Placing may resize controlled children; remember the settled state.
  lastSignature_ = Signature();
}

// ---- rows and columns ------------------------------------------------------------------------

AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis) const {
  AxisSizes s;
  if (!control_[axis]) {
    // A child whose size is not controlled asks for exactly the size it has now.
    s.min = s.preferred = At(child->rect().size(), axis);
  } else {
    s = LayoutSizesOf(child, axis);
  }
  // Expanding gives a share of at least 1; a child that asks for 3 keeps 3.
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateTotals() {
  CalcAlongAxis(0);
  CalcAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  float pad = PaddingOn(axis);
  AxisSizes t{pad, pad, 0};
  // True for the axis the children are not stacked on: the width of a column or the height of a
  // row.
  bool across = vertical_ != (axis == 1);
  auto children = LayoutChildren();
  for (RectTransform* c : children) {
    AxisSizes s = ChildSizes(c, axis);
    if (across) {
      // Across the stack the largest child decides; along it, below, the sizes add up.
      t.min = std::max(s.min + pad, t.min);
      t.preferred = std::max(s.preferred + pad, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing_;
      t.preferred += s.preferred + spacing_;
      t.flexible += s.flexible;
    }
  }
  if (!across && !children.empty()) {
    // Spacing was added after each child, so the last one is taken back. Children of 50 and 30
    // with spacing 10 and padding 20 come to 20 + 60 + 40 - 10 = 110.
    t.min -= spacing_;
    t.preferred -= spacing_;
  }
  t.preferred = std::max(t.min, t.preferred);
  totals_[axis] = t;
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren() {
  // Must come first: SetAlongAxis reads totals_ for the stacking axis.
  CalculateTotals();
  SetAlongAxis(0);
  SetAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::SetAlongAxis(int axis) {
  RectTransform* rt = RectOf(gameObject());
  if (!rt) return;
  float size = At(rt->rect().size(), axis);
  bool across = vertical_ != (axis == 1);
  float align = AlignmentOn(axis);
  auto children = LayoutChildren();
  if (across) {
    float inner = size - PaddingOn(axis);
    for (RectTransform* c : children) {
      AxisSizes s = ChildSizes(c, axis);
      // With 180 inside the padding, a child with minimum 20 and preferred 60 gets 60, or the full
      // 180 if it is flexible. A minimum above 180 wins and overflows. The inner std::max keeps
      // the upper bound from falling below the lower one, which std::clamp forbids.
      float required =
          std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
      float start = StartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        float cur = At(c->rect().size(), axis);
        // The child keeps its size and is aligned within its slot: 60 wide in a slot of 180,
        // centred, it moves on by 60.
        SetChildAlongAxis(c, axis, start + (required - cur) * align);
      }
    }
    return;
  }
  const AxisSizes& t = totals_[axis];
  float pos = axis == 0 ? padding_.left : padding_.top;
  float perFlexible = 0;
  float surplus = size - t.preferred;
  if (surplus > 0) {
    // With no flexible child the whole block is aligned in the spare space. Otherwise the space is
    // shared out: a surplus of 90 over shares 1 and 2 gives 30 and 60.
    if (t.flexible == 0) {
      // The total includes the padding, which StartOffset adds again, so it is taken off here.
      pos = StartOffset(axis, t.preferred - PaddingOn(axis));
    } else {
      perFlexible = surplus / t.flexible;
    }
  }
  float lerp = 0;
  // Between minimum and preferred, all children shrink by the same proportion: a size of 150
  // between totals 100 and 200 puts each halfway. The check avoids dividing by zero, and below the
  // minimum the children stay at theirs and overflow.
  if (t.min != t.preferred) lerp = mathf::Clamp01((size - t.min) / (t.preferred - t.min));
  for (RectTransform* c : children) {
    AxisSizes s = ChildSizes(c, axis);
    float childSize = mathf::Lerp(s.min, s.preferred, lerp) + s.flexible * perFlexible;
    if (control_[axis]) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      float cur = At(c->rect().size(), axis);
      SetChildAlongAxis(c, axis, pos + (childSize - cur) * align);
    }
    // Moves on by the slot, not by the child's actual size, which may differ when it is not
    // controlled.
    pos += childSize + spacing_;
  }
}

// ---- grid ------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateTotals() {
  int n = static_cast<int>(LayoutChildren().size());
  int minCols = 1, prefCols = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    minCols = prefCols = constraintCount_;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    minCols = prefCols = (n + constraintCount_ - 1) / constraintCount_;
  } else {
    // Without a constraint the preferred shape is close to a square, 4 columns for 10 children,
    // while the minimum stays at one column.
    prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float padH = PaddingOn(0), padV = PaddingOn(1);
  auto span = [](int cells, float cell, float gap) {
    // Gaps lie only between cells: 3 cells of 50 with gap 10 take 60 * 3 - 10 = 170.
    return cells > 0 ? (cell + gap) * static_cast<float>(cells) - gap : 0.0f;
  };
  totals_[0] = {padH + span(minCols, cellSize_.x, spacing_.x),
                padH + span(std::max(prefCols, minCols), cellSize_.x, spacing_.x), 0};

  int rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    rows = (n + constraintCount_ - 1) / constraintCount_;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    RectTransform* rt = RectOf(gameObject());
    float width = rt ? rt->rect().width : 0;
    // One gap is added to the width because the last cell has none after it: 230 with cells of 50
    // and gap 10 gives 240 / 60 = 4. The 0.001 keeps a rounding error from turning an exact fit
    // into 3.
    int perRow = std::max(1, static_cast<int>(std::floor((width - padH + spacing_.x + 0.001f) /
                                                         (cellSize_.x + spacing_.x))));
    rows = (n + perRow - 1) / perRow;
  }
  float h = padV + span(rows, cellSize_.y, spacing_.y);
  totals_[1] = {h, h, 0};
}

void GridLayoutGroup::PlaceChildren() {
  RectTransform* rt = RectOf(gameObject());
  if (!rt) return;
  CalculateTotals();
  auto children = LayoutChildren();
  int n = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1, which no children would not give.
  if (n == 0) return;
  Vec2 size = rt->rect().size();
  int countX = 1, countY = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    countX = constraintCount_;
    countY = (n + countX - 1) / countX;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    countY = constraintCount_;
    countX = (n + countY - 1) / countY;
  } else {
    auto fit = [](float avail, float cell, float gap) {
      return cell + gap <= 0
                 ? 1 << 20
                 : std::max(1, static_cast<int>(std::floor((avail + gap + 0.001f) / (cell + gap))));
    };
    countX = fit(size.x - PaddingOn(0), cellSize_.x, spacing_.x);
    countY = fit(size.y - PaddingOn(1), cellSize_.y, spacing_.y);
  }
  int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
  // perMain is how many cells fill one line before the next begins. actualX and actualY are the
  // size of the block that gets aligned: 2 children in a grid of 5 columns are centred as 2 cells,
  // not 5.
  int perMain, actualX, actualY;
  if (rowsFirst_) {
    perMain = countX;
    actualX = std::clamp(countX, 1, n);
    actualY = std::clamp(countY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = countY;
    actualY = std::clamp(countY, 1, n);
    actualX = std::clamp(countX, 1, (n + perMain - 1) / perMain);
  }
  Vec2 required{
      static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
      static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px = rowsFirst_ ? i % perMain : i / perMain;
    int py = rowsFirst_ ? i / perMain : i % perMain;
    // Filling from the far side mirrors the index: of 3 columns, 0 becomes 2.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[static_cast<size_t>(i)], 0,
                      start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
    SetChildAlongAxis(children[static_cast<size_t>(i)], 1,
                      start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
  }
}

}  // namespace engine::ui
