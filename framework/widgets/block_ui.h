// A full-screen blocker that swallows every touch while it is shown (the floor shop shows it
// while it opens and closes). It is the screen "BlockUI" on AlwaysOnTop, so showing it never
// closes the popups it guards; the back key does nothing on it.
#pragma once

#include "engine/core/ref.h"
#include "framework/ui/base_ui_menu.h"

namespace ZelkFramework {

class BlockUI : public BaseUIMenu {
 public:
  static constexpr const char* kIdentifier = "BlockUI";
  BlockUI() { _UILayer = eUILayer::AlwaysOnTop; }

  // The live blocker; when there is none, pushes "BlockUI" first, which creates and shows it.
  // nullptr when the screen cannot be loaded (logged by the stack).
  static BlockUI* I();
  // Shows the blocker unless it is shown already.
  static void Show();
  // Closes it through its own Pop.
  static void Hide();
  static bool IsShown();

  void Awake() override { _i = this; }
  void OnDestroy() override {
    if (_i.get() == this) _i = nullptr;
  }

 private:
  static inline engine::Ref<BlockUI> _i;
};

}  // namespace ZelkFramework
