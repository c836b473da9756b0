// The focus overlay: dims the screen except one or two targets, frames them, points at the
// first with a hand and waits for a tap on its frame; then it closes and runs the callback.
// The home screen and the floor screens use it to point at buttons.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

class UiTutorial : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  UiTutorial() { _UILayer = ZelkFramework::eUILayer::AlwaysOnTop; }

  // True between Init and Pop.
  static inline bool IsShow = false;
  // The open overlay, or a freshly pushed one (first among its siblings); null when the screen
  // cannot be loaded.
  static UiTutorial* I();

  engine::Ref<engine::ui::RectTransform> Region;
  engine::Ref<engine::ui::Button> RegionButton;
  engine::Ref<engine::ui::RectTransform> Region2;
  engine::Ref<engine::ui::Image> BgImg;
  engine::Ref<engine::ui::RectTransform> Hand;
  // Where lifted targets sit while they are focused: above the dimming layer.
  engine::Ref<engine::GameObject> Lifted;
  engine::Ref<engine::ui::RectTransform> T1, T2;
  std::function<void()> _callBack;
  bool canInteract = false;

  // Focuses on `t` (and `t2` when given); `callback` runs once the player taps the frame, which
  // is accepted from `delay` + 0.1 s on. With isScale, `t` pulses while it waits.
  void FocusTransform(engine::ui::RectTransform* t, float delay, std::function<void()> callback,
                      engine::ui::RectTransform* t2 = nullptr, bool isScale = false);

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Pop() override;

 private:
  // A target moved above the dimming layer, and where it came from.
  struct LiftedTarget {
    engine::Ref<engine::ui::RectTransform> target;
    engine::Ref<engine::GameObject> parent;
    int siblingIndex = 0;
    engine::Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    engine::Vec3 scale{1, 1, 1};
  };
  engine::Routine CRShow(float delay, bool isScale);
  void Lift(engine::ui::RectTransform* t, LiftedTarget& slot);
  void PutBack(LiftedTarget& slot);
  void OnRegionTapped();
  void Frame(engine::ui::RectTransform* frame, engine::ui::RectTransform* target);

  LiftedTarget lifted1_, lifted2_;
};
