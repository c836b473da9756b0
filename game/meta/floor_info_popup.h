// "Popup/FloorInfoPopup": a floor's picture with what it needs. Its locked variant (from a
// locked floor) offers to play now, which starts the best next level; its unlocked variant
// (from the home screen after the win that opened a floor) runs the caller's action.
// Arguments: [floor id, action or nothing]. It opens unlocked; the lock button switches it.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
}  // namespace engine::ui

struct ChapterConfigItem;
struct FloorConfig;

class FloorInfoPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  FloorInfoPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::LocalizedText> textTitle, textInfo, textOk;
  engine::Ref<engine::ui::Button> buttonOk, buttonQuit;
  engine::Ref<engine::ui::Image> imgIcon;
  bool _isPlayNow = false;
  std::function<void()> _callBack;
  const FloorConfig* _config = nullptr;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  // The back key does nothing: the popup is left by its buttons.
  void HandleSafeChoice() override {}

  void SetLockedInfo();
  void SetUnlockedInfo();
  void OnButtonOkClicked();
  void OnButtonQuitClicked();

  // Play now: closes every popup and full-screen menu and starts the chosen level.
  static void PlayNow();
};
