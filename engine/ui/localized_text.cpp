/*
 * Setters mark the label stale and, except for SetUpperCase, refresh it at once while enabled;
 * LateUpdate catches the rest, including a language that differs from the one last shown.
 */
#include "engine/ui/localized_text.h"

#include "engine/locale/localization.h"
#include "engine/ui/text.h"

namespace engine::ui {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  dirty_ = true;
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetParameter(const std::string& name, std::string value) {
  params_[name] = std::move(value);
  dirty_ = true;
  if (isActiveAndEnabled()) Refresh();
}

void LocalizedText::SetUpperCase(bool v) {
  upperCase_ = v;
  dirty_ = true;
}

void LocalizedText::Refresh() {
  // Both marks are updated before the early return, so a missing label or empty term is not
  // retried each frame.
  dirty_ = false;
  shownLanguage_ = Localization::CurrentLanguage();
  Text* text = GetComponent<Text>();
  if (!text || term_.empty()) return;
  std::string value =
      params_.empty() ? Localization::Get(term_) : Localization::Get(term_, params_);
  text->SetText(upperCase_ ? Localization::ToUpper(value) : value);
}

void LocalizedText::LateUpdate() {
  if (dirty_ || shownLanguage_ != Localization::CurrentLanguage()) Refresh();
}

}  // namespace engine::ui
