/*
 * Holds the options and the chosen index, and builds the open list from ordinary UI objects each
 * time Show runs. The list and its blocker are created under the canvas' root object rather than
 * under the drop-down, so Hide has to destroy them explicitly. Taps come back through button
 * listeners: the blocker only hides the list, while a row hides it and then calls SetValue. list_
 * doubles as the open flag, and changes to the options do not touch a list that is already open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options_.insert(options_.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

// Goes back to index 0 without raising onValueChanged, even if another option was chosen.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int v) {
  // With three options, 7 becomes 2 and -1 becomes 0; with none the index is 0, because clamp
  // needs an upper bound no lower than the first.
  value_ = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  int before = value_;
  SetValueWithoutNotify(v);
  // Compares after clamping, so asking for 7 when the last index, 2, is already chosen raises
  // nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

std::string Dropdown::selectedText() const {
  if (options_.empty()) return {};
  return options_[static_cast<size_t>(
      std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText_.get()) t->SetText(selectedText());
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

// Does nothing when already open, when disabled, or when there is no canvas to hold the list.
void Dropdown::Show() {
  if (isExpanded() || !isActiveAndEnabled()) return;
  RectTransform* self = RectOf(gameObject());
  Canvas* canvas = self ? self->canvas() : nullptr;
  RectTransform* root = canvas ? canvas->rectTransform() : nullptr;
  if (!root) return;
  GameObject* rootGo = root->gameObject();

  // A see-through blocker over the whole canvas closes the list on a tap outside it.
  GameObject* blocker = GameObject::Create<RectTransform>("Blocker", rootGo);
  RectOf(blocker)->SetFullScreen();
  // The blocker needs a graphic even though it is invisible, because the event system's raycast
  // reports only objects that have one.
  auto* blockImage = blocker->AddComponent<Image>();
  blockImage->SetColor(Color::Clear());
  auto* blockButton = blocker->AddComponent<Button>();
  blockButton->SetTransition(Transition::None);
  Ref<Dropdown> me(this);
  blockButton->onClick.AddListener([me]() {
    if (me) me->Hide();
  });
  blocker_ = blocker;

  // The list: under the drop-down, as wide as it, one row per option, scrolling past
  // visibleRows.
  auto corners = self->GetWorldCorners();
  // Corner 0 is the drop-down's bottom-left; the list's pivot (0, 1) is its top-left, so the list
  // hangs from that point.
  Vec2 below = root->InverseTransformPoint(corners[0]).xy();
  float width = self->rect().width;
  float rowHeight = std::max(1.0f, self->rect().height);
  // Ten options with visibleRows 6 give a six-row window over ten rows of content; three options
  // give three rows, and an empty list still gets one.
  int rows = std::max(1, std::min(visibleRows, static_cast<int>(options_.size())));
  GameObject* list = GameObject::Create<RectTransform>("Dropdown List", rootGo);
  auto* lrt = RectOf(list);
  lrt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  lrt->SetPivot({0, 1});
  lrt->SetSizeDelta({width, rowHeight * static_cast<float>(rows)});
  // The anchors sit at the root's centre, so the position is measured from there: a corner at
  // (100, 500) with the centre at (540, 960) gives (-440, -460).
  lrt->SetAnchoredPosition(below - root->rect().center());
  list->AddComponent<Image>()->SetColor(Color::White());
  list->AddComponent<RectMask2D>();
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(MovementType::Clamped);

  GameObject* content = GameObject::Create<RectTransform>("Content", list);
  auto* crt = RectOf(content);
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({0, rowHeight * static_cast<float>(options_.size())});
  crt->SetAnchoredPosition({0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  // The column sets the widths only; each row keeps the height given to it below.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  scroll->SetContent(crt);

  Text* caption = captionText_.get();
  for (size_t i = 0; i < options_.size(); ++i) {
    GameObject* item = GameObject::Create<RectTransform>("Item " + std::to_string(i), content);
    RectOf(item)->SetSizeDelta({width, rowHeight});
    auto* bg = item->AddComponent<Image>();
    bg->SetColor(static_cast<int>(i) == value_ ? Color{0.85f, 0.9f, 1, 1} : Color::White());
    auto* button = item->AddComponent<Button>();
    // Each listener captures its own copy of the index, which stays fixed for that row after the
    // loop moves on.
    int index = static_cast<int>(i);
    button->onClick.AddListener([me, index]() {
      if (!me) return;
      // Closing first means onValueChanged listeners already see the drop-down collapsed.
      me->Hide();
      me->SetValue(index);
    });
    GameObject* label = GameObject::Create<RectTransform>("Item Label", item);
    auto* lr = RectOf(label);
    lr->SetFullScreen();
    lr->SetOffsetMin({10, 0});
    auto* t = label->AddComponent<Text>();
    t->SetText(options_[i]);
    t->SetAlignment(TextAnchor::MiddleLeft);
    // Leaves the row's own image to take the tap instead of the text.
    t->SetRaycastTarget(false);
    if (caption) {
      t->SetFont(caption->font());
      t->SetFontSize(caption->fontSize());
      t->SetColor(caption->color());
    } else {
      t->SetFontSize(rowHeight * 0.5f);
      t->SetColor(Color::Black());
    }
  }
  list_ = list;
}

// Clears both references at once, so isExpanded turns false immediately; a second call finds
// nothing to destroy.
void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Object::Destroy(l);
  if (GameObject* b = blocker_.get()) Object::Destroy(b);
  list_ = nullptr;
  blocker_ = nullptr;
}

// The list lives outside this object's subtree, so disabling the drop-down would otherwise leave
// it on screen.
void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
