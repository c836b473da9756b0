// The full-screen loading blocker: a dark veil with a "Loading..." text whose dots count up
// with real time. CanvasManager::ShowSystemLoadingPopup creates it on the canvas, outside the
// layers and the stack, and keeps it drawn over everything; while it shows, the back key is
// ignored.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Text;
}

namespace ZelkFramework {

class SystemLoadingPopup : public BaseUIMenu {
 public:
  SystemLoadingPopup() { _UILayer = eUILayer::AlwaysOnTop; }

  // "Loading." then a dot or a space for each whole second past 1 and 2 of (real time mod 3).
  static std::string WaitTextAt(float realTime);

  engine::ui::Text* waitText() const { return mWaitText.get(); }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::Text> mWaitText;
};

}  // namespace ZelkFramework
