/*
 * Builds a dark veil and a centred text as children when it wakes, then refreshes the text and its
 * own place among its siblings each frame. The text depends on real time alone, so the dots keep
 * moving while game time is paused. The font size is worked out once, at waking, from the canvas
 * size.
 */
#include "framework/ui/system_loading_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {

using engine::GameObject;
using engine::ui::RectTransform;

std::string SystemLoadingPopup::WaitTextAt(float realTime) {
  // Negative times count as 0, since fmod keeps their sign. At 7.5 s the phase is 1.5, giving two
  // dots and a space; the length stays at ten characters.
  float phase = std::fmod(std::max(0.0f, realTime), 3.0f);
  std::string text = "Loading.";
  text += phase >= 1 ? '.' : ' ';
  text += phase >= 2 ? '.' : ' ';
  return text;
}

void SystemLoadingPopup::Awake() {
  auto* background = GameObject::Create<RectTransform>("Background", gameObject());
  background->transform()->SetLocalPosition({0, 0, 0});
  engine::ui::RectOf(background)->SetFullScreen();
  background->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.75f});

  auto* wait = GameObject::Create<RectTransform>("WaitText", gameObject());
  wait->transform()->SetLocalPosition({0, 0, 0});
  engine::ui::RectOf(wait)->SetFullScreen();
  auto* text = wait->AddComponent<engine::ui::Text>();
  text->SetColor(engine::Color::White());
  text->SetSupportRichText(true);
  text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  text->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  float size = 80;
  // The size "UI" has on this screen (the canvas may not have been laid out yet).
  if (engine::ui::Canvas* canvas = CanvasManager::UICanvas(); canvas && canvas->scaleFactor() > 0) {
    engine::Rect px = canvas->pixelRect();
    float shorter = std::min(px.width, px.height) / canvas->scaleFactor();
    // A 720 x 1280 canvas at scale 1 gives 80 * 720 / 1080, about 53.
    if (shorter > 0) size = 80 * shorter / 1080;
  }
  text->SetFontSize(size);
  text->SetText("Loading...");
  mWaitText = text;
}

void SystemLoadingPopup::Update() {
  // Repeated each frame, as siblings added later would otherwise come after it.
  transform()->SetAsLastSibling();
  if (mWaitText) mWaitText->SetText(WaitTextAt(engine::Time::unscaledTime()));
}

}  // namespace ZelkFramework
