#include "game/shell/loading_menu.h"

#include <spdlog/spdlog.h>

#include "engine/core/random.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

void LoadingMenu::BindLayout(engine::ui::LayoutBinder& binder) {
  binder.Bind(Loading_Android, "Loading_Android");
  binder.Bind(Loading_iOS, "Loading_iOS");
  binder.Bind(ImgLoading, "Bar/ImgLoading");
}

void LoadingMenu::Awake() {
  if (Loading_Android) Loading_Android->SetActive(true);
  if (Loading_iOS) Loading_iOS->SetActive(false);
}

void LoadingMenu::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  doneCallback = nullptr;
  if (auto* done = ZelkFramework::ArgPtr<std::function<void()>>(initParams, 0))
    doneCallback = *done;
  if (!doneCallback)
    spdlog::error(
        "LoadingMenu: pushed without a continuation; it will close with nothing after it");
  loadComplete = false;
  if (ImgLoading) ImgLoading->SetFillAmount(0);
  fillDelay_ = engine::Random::Range(kMinDelay, kMaxDelay);
  fill_.Kill();
  engine::Ref<engine::ui::Image> bar = ImgLoading;
  fill_ = engine::Tweens::Float(0.0f, kFillEnd, kFillDuration,
                                [bar](float v) {
                                  if (bar) bar->SetFillAmount(v);
                                })
              .SetDelay(fillDelay_)
              .SetTarget(this)
              .OnComplete([this] { loadComplete = true; });
  StartCoroutine(CRWait());
}

engine::Routine LoadingMenu::CRWait() {
  // One frame first, so the screen is drawn before the work starts.
  co_await engine::NextFrame();
  GlobalInfo::PrepareChapterData();
  co_await StartCoroutine(LevelManager::ForceLoadRequireData());
  co_await engine::WaitUntil{[this] { return loadComplete; }};
  if (doneCallback) {
    auto done = doneCallback;
    done();
  }
  Pop();
}
