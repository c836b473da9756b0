/*
 * Binds one letter tile and returns it to its start state, so the panel can use the same tile for
 * another word. The letter sits in two texts, one on the body and one on the copy that flies; the
 * panel swaps which of them is seen and runs the flights itself.
 */
#include "game/gameplay/modes/word/select_word_item.h"

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void SelectWordItem::BindLayout(engine::ui::LayoutBinder& b) {
  // Taken here as well as in Awake: a copy is set up before its object first wakes.
  thisRectTran = dynamic_cast<engine::ui::RectTransform*>(b.gameObject()->transform());
  thisButton = b.gameObject()->GetComponent<engine::ui::Button>();
  b.Bind(Container, "Container");
  b.Bind(Background, "Container/Background");
  b.Bind(TextWord, "Container/TextWord");
  b.Bind(ContainerMove, "ContainerMove");
  b.Bind(TextWordContainerMove, "ContainerMove/TextWordContainerMove");
  b.Value("durationMove", durationMove);
}

void SelectWordItem::Awake() {
  thisRectTran = dynamic_cast<engine::ui::RectTransform*>(transform());
  thisButton = GetComponent<engine::ui::Button>();
}

void SelectWordItem::ResetUI() {
  if (auto* c = Container.get()) {
    engine::Tweens::Kill(c);
    c->SetLocalRotation(0);
    c->gameObject()->SetActive(true);
  }
  if (auto* m = ContainerMove.get()) {
    engine::Tweens::Kill(m);
    // Zero is the copy's home, the same anchored point a take-back flies it to.
    m->SetAnchoredPosition({0, 0});
    m->gameObject()->SetActive(false);
  }
  if (auto* t = TextWord.get()) {
    t->SetText({});
    t->gameObject()->SetActive(true);
  }
  if (auto* t = TextWordContainerMove.get()) t->SetText({});
  IsSelected = false;
  letter_.clear();
  // The tutorial switches tile buttons off, so a reused tile has to get its own back.
  if (auto* b = thisButton.get()) b->SetInteractable(true);
}

void SelectWordItem::Init(const std::string& word) {
  // The reset comes first: run later, it would wipe the new letter and both texts.
  ResetUI();
  letter_ = word;
  if (auto* t = TextWord.get()) t->SetText(word);
  if (auto* t = TextWordContainerMove.get()) t->SetText(word);
}
