/*
 * Reuses the label's LocalizedText when it has one, so setting a term again changes that component
 * instead of adding a second.
 */
#include "game/shell/home/home_text.h"

#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace home {

void SetTerm(engine::ui::Text* text, const std::string& term) {
  if (!text) return;
  auto* localized = text->GetComponent<engine::ui::LocalizedText>();
  if (!localized) localized = text->gameObject()->AddComponent<engine::ui::LocalizedText>();
  localized->SetTerm(term);
}

}  // namespace home
