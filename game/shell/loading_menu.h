// The loading screen, opened once per launch. Its bar fills over a fixed time after a short
// random delay while the chapter catalogue is built and the level flow loads what it needs;
// when both are done it runs the continuation it was pushed with and closes.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

class LoadingMenu : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kFillDuration = 2.5f;
  static constexpr float kFillEnd = 1.2f;
  static constexpr float kMinDelay = 0.1f;
  static constexpr float kMaxDelay = 0.5f;
  // The longest the art waits for its raster before it is drawn anyway (seconds).
  static constexpr float kArtLatest = 0.1f;

  engine::Ref<engine::GameObject> Loading_Android;
  engine::Ref<engine::GameObject> Loading_iOS;
  engine::Ref<engine::ui::Image> ImgLoading;
  // Set when the bar's animation has completed.
  bool loadComplete = false;
  std::function<void()> doneCallback;

  // The delay the last Init chose before the bar starts filling.
  float fillDelay() const { return fillDelay_; }

  void BindLayout(engine::ui::LayoutBinder& binder) override;
  void Awake() override;
  // Arguments: [continuation].
  void Init(const ZelkFramework::InitParams& initParams) override;

 private:
  engine::Routine CRWait();
  engine::Routine CRShowArtWhenMade(engine::Ref<engine::GameObject> art);
  float fillDelay_ = 0;
  engine::RoutineHandle art_;
  engine::TweenHandle fill_;
};
