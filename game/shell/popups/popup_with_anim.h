// A popup that pops in with the animator state "Show" and out with "Hide". While it is shown
// a running level stays held (no stroke gets through the opening animation); it is given back
// on closing when the in-level screen is the current menu.
//
// The layout puts an Animator (controller "Animations/PopupShow") and a ZFEngineAnimator on the
// popup's root.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/base_ui_menu.h"
#include "framework/widgets/zf_engine_animator.h"
#include "game/gameplay/level_play_hold.h"

class PopupWithAnim : public ZelkFramework::BaseUIMenu {
 public:
  PopupWithAnim() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<ZelkFramework::ZFBaseAnimator> Anim;
  // A hide is under way: the popup's buttons do nothing.
  bool IsAnimRunning = false;

  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void Update() override { hold_.Tick(); }
  // A push or a close by identifier deactivates the popup without its own Pop.
  void OnDisable() override { hold_.End(); }

  // Plays "Hide" and closes the popup `duration` seconds of game time later.
  void Hide(float duration);

 protected:
  engine::Routine DelayHide(float duration);

 private:
  LevelPlayHold hold_{LevelPlayHold::Kind::Animated};
};
