/*
 * Keeps one line of text, passes typed and assigned text through the same filter, and shows the
 * result in a Text component. Activating and deactivating go through the event system's selection
 * when there is one; OnSelect and OnDeselect then switch focused_ and the platform's text input
 * together. Typing and backspace do nothing without focus.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character, so only the others count: a two-byte letter
  // counts once.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

std::string InputField::Filter(const std::string& current, const std::string& added) const {
  std::string out = current;
  for (size_t i = 0; i < added.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(added[i]);
    if (c == '\n' || c == '\r') continue;  // one line only
    // Checked only at a character's first byte, so the limit never cuts a character in half.
    if (characterLimit_ > 0 && (c & 0xC0) != 0x80 &&
        Utf8Length(out) >= static_cast<size_t>(characterLimit_))
      break;
    if (contentType_ != ContentType::Standard) {
      bool digit = c >= '0' && c <= '9';
      // Tested against the text built so far: "1-2" becomes "12", and a second dot is dropped even
      // if the first was typed earlier.
      bool minus = c == '-' && out.empty();
      bool dot = contentType_ == ContentType::DecimalNumber && c == '.' &&
                 out.find('.') == std::string::npos;
      if (!digit && !minus && !dot) continue;
    }
    out.push_back(static_cast<char>(c));
  }
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& t) {
  text_ = Filter("", t);
  Show();
}

void InputField::SetText(const std::string& t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (EventSystem* es = EventSystem::current()) {
    es->SetSelectedGameObject(gameObject());
  } else {
    OnSelect();
  }
}

void InputField::DeactivateInputField() {
  EventSystem* es = EventSystem::current();
  if (es && es->selected() == gameObject()) {
    es->SetSelectedGameObject(nullptr);
  } else if (focused_) {
    OnDeselect();
  }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  Input::StartTextInput();
  Show();
}

void InputField::OnDeselect() {
  // Makes onEndEdit fire once per edit, even if a listener deactivates the field again, because
  // the flag is cleared first.
  if (!focused_) return;
  focused_ = false;
  Input::StopTextInput();
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_) return;
  std::string next = Filter(text_, utf8);
  // Input that was filtered out entirely raises no event.
  if (next == text_) return;
  text_ = next;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::OnBackspace() {
  if (!focused_ || text_.empty()) return;
  // Steps back to the last character's first byte, so backspace removes a whole character and
  // leaves valid UTF-8.
  size_t at = text_.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80) --at;
  text_.erase(at);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::OnSubmit() { DeactivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Show() {
  if (Text* t = textComponent_.get()) {
    // A caret that blinks twice a second while focused.
    bool caret = focused_ && std::fmod(Time::unscaledTime(), 1.0f) < 0.5f;
    // The caret goes only into the displayed string; text_ and the events never contain it.
    t->SetText(caret ? text_ + "|" : text_);
  }
  if (Text* p = placeholder_.get())
    if (p->gameObject()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::LateUpdate() {
  // Redrawn each frame so the caret blinks without any typing.
  if (focused_) Show();
}

}  // namespace engine::ui
