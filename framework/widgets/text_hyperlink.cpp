/*
 * Finds the link at the tap's position in the Text on the same object and opens it.
 */
#include "framework/widgets/text_hyperlink.h"

#include "engine/platform/platform.h"
#include "engine/ui/text.h"

namespace ZelkFramework {

void TextHyperlink::OnPointerClick(engine::ui::PointerEventData& e) {
  auto* text = GetComponent<engine::ui::Text>();
  if (!text) return;
  std::string link = text->LinkAt(e.position);
  if (!link.empty()) engine::Platform::OpenURL(link);
}

}  // namespace ZelkFramework
