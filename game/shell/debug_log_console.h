// The on-screen debug log console: the last lines of the log in a scrolling text view, kept up
// to date while it is shown and scrolled to the newest line when lines arrive. Layout
// properties: "text" (path of the Text that shows the lines) and "scroll" (path of its
// ScrollRect).
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class ScrollRect;
class Text;
}  // namespace engine::ui

class DebugLogConsole : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::ScrollRect> scroll;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Refresh();
  uint64_t shownVersion_ = UINT64_MAX;
  int scrollFrames_ = 0;
};
