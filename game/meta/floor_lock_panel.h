// A locked floor's progress: levels played of the floor's threshold, and a guide that the
// floor screen shows only while the floor is in the middle of the screen.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class LocalizedText;
class RectTransform;
}  // namespace engine::ui

class FloorController;

class FloorLockPanel : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::RectTransform> unlockGuides;
  engine::Ref<engine::ui::LocalizedText> textProgress;
  engine::Ref<engine::ui::LocalizedText> textGuide;
  engine::Ref<FloorController> floorController;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;
};
