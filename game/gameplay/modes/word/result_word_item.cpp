/*
 * Binds one answer slot to its layout nodes and keeps its look in step with its state. The Word
 * panel calls ResetUI when a level starts, then SetLetter and SetBackground as letters land or
 * leave. The slot decides nothing itself; the panel reads letter() back to check the word.
 */
#include "game/gameplay/modes/word/result_word_item.h"

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameplay/modes/word/select_word_item.h"

void ResultWordItem::BindLayout(engine::ui::LayoutBinder& b) {
  // Taken here as well as in Awake: a copy is set up before its object first wakes.
  thisRectTran = dynamic_cast<engine::ui::RectTransform*>(b.gameObject()->transform());
  thisButton = b.gameObject()->GetComponent<engine::ui::Button>();
  b.Bind(Container, "Container");
  b.Bind(Background, "Container/Background");
  b.Bind(TextWord, "Container/TextWord");
  b.Value("tileEmpty", tileEmpty);
  b.Value("tileNormal", tileNormal);
  b.Value("tileWordBonus", tileWordBonus);
  b.Value("tileInCorrect", tileInCorrect);
  b.Value("tileCorrcet", tileCorrcet);
}

void ResultWordItem::Awake() {
  thisRectTran = dynamic_cast<engine::ui::RectTransform*>(transform());
  thisButton = GetComponent<engine::ui::Button>();
}

const std::string& ResultWordItem::letter() const {
  // Gives the returned reference something lasting to point at when no text is bound.
  static const std::string kNone;
  return TextWord ? TextWord->text() : kNone;
}

void ResultWordItem::SetLetter(const std::string& letter) {
  if (auto* t = TextWord.get()) t->SetText(letter);
}

void ResultWordItem::SetBackground(engine::Color c) {
  if (auto* bg = Background.get()) bg->SetColor(c);
}

void ResultWordItem::ResetUI() {
  if (auto* c = Container.get()) {
    engine::Tweens::Kill(c);
    c->SetLocalScale({1, 1, 1});
  }
  // The tween is stopped before the colour is set below; a blink still running would paint over
  // tileEmpty.
  if (auto* bg = Background.get()) engine::Tweens::Kill(bg);
  SetLetter({});
  SelectWordItems = nullptr;
  SetBackground(tileEmpty);
  IsHintLock = false;
}
