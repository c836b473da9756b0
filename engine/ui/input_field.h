// A single-line text input (the tester panel's level and speed boxes). A tap gives it the
// focus; typing arrives from the event system (SubmitText / SubmitBackspace); Return or a tap
// elsewhere ends the edit and raises onEndEdit. Number content types drop characters that
// cannot be part of a number.
#pragma once

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public TextInputHandler {
 public:
  const std::string& text() const { return text_; }
  // Sets the text (filtered by the content type and the limit) and raises onValueChanged when
  // it changed.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* t) { textComponent_ = t; }
  Text* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Text* t) { placeholder_ = t; }
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType c) { contentType_ = c; }
  bool isFocused() const { return focused_; }

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnBackspace() override;
  void OnSubmit() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::string Filter(const std::string& current, const std::string& added) const;
  void Show();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Text> placeholder_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool focused_ = false;
};

}  // namespace engine::ui
