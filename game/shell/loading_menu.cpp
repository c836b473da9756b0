#include "game/shell/loading_menu.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/render_module.h"
#include "engine/ui/ui_pass.h"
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
  art_ = {};
  if (Loading_Android && Loading_Android->activeSelf())
    art_ = StartCoroutine(CRShowArtWhenMade(Loading_Android));
  else if (Loading_iOS && Loading_iOS->activeSelf())
    art_ = StartCoroutine(CRShowArtWhenMade(Loading_iOS));
  StartCoroutine(CRWait());
}

engine::Routine LoadingMenu::CRShowArtWhenMade(engine::Ref<engine::GameObject> art) {
  engine::RenderModule* render = engine::RenderModule::Current();
  if (!render) co_return;  // nothing is drawn
  // The art's raster takes a few milliseconds: it is made on a worker thread from the frame the
  // screen opens, and the art shows from the frame it is made (a frame or two later), so the
  // screen's first frame does not wait for it.
  engine::TextureCache& cache = render->textures();
  std::vector<engine::SpriteDraw> draws;
  engine::ui::PlanImageDraws(*art, draws);
  for (const engine::SpriteDraw& d : draws)
    engine::RenderContext::Prepare(cache, d.sprite, d.pixelSize, true);
  auto made = [&] {
    for (const engine::SpriteDraw& d : draws) {
      auto size = engine::RenderContext::RasterRequest(d.sprite, d.pixelSize);
      if (size && !cache.Ready(d.sprite.path, size->first, size->second)) return false;
    }
    return true;
  };
  if (!made()) {
    art->SetActive(false);
    // A slow worker never keeps the art away long: after that, the raster is waited for.
    // The raster's texture is not made in the screen's first frame, which makes its text.
    const float until = engine::Time::unscaledTime() + kArtLatest;
    co_await engine::NextFrame();
    while (!made() && engine::Time::unscaledTime() < until) {
      co_await engine::NextFrame();
      if (!art || engine::RenderModule::Current() != render) co_return;
      cache.CollectPrefetched();
    }
    for (const engine::SpriteDraw& d : draws)
      engine::RenderContext::Prepare(cache, d.sprite, d.pixelSize);
    // The raster's texture took this frame; the copy below takes the next.
    co_await engine::NextFrame();
    if (!art || engine::RenderModule::Current() != render) co_return;
  }
  // The screen shows for seconds, and SDL's software renderer scales a blended copy about ten
  // times slower than it copies one: the art is drawn from a copy at its drawn size (the same
  // samples its scaled copy takes).
  auto* image = art->GetComponent<engine::ui::Image>();
  if (image && draws.size() == 1 && image->sprite() == draws[0].sprite &&
      !engine::RenderContext::SolidColor(&cache, draws[0].sprite, draws[0].pixelSize)) {
    const engine::SpriteDraw& d = draws[0];
    auto size = engine::RenderContext::RasterRequest(d.sprite, d.pixelSize);
    std::shared_ptr<engine::Texture> raster =
        size ? cache.Get(d.sprite.path, size->first, size->second) : nullptr;
    const int w = static_cast<int>(std::lround(d.pixelSize.x));
    const int h = static_cast<int>(std::lround(d.pixelSize.y));
    std::shared_ptr<engine::Texture> copy = raster;
    // The cache copies a size once it has been asked for it a few times.
    for (int ask = 0; ask < 8 && raster && copy == raster; ++ask)
      copy = cache.AtDrawnSize(d.sprite.path, raster, w, h);
    if (copy && copy != raster)
      image->SetSprite(engine::Sprite::FromTexture(copy, d.sprite.pixelsPerUnit, d.sprite.pivot));
  }
  art->SetActive(true);
}

engine::Routine LoadingMenu::CRWait() {
  // The screen's first frame (which makes its text) and its art's frames (within about 0.1 s)
  // come first, each a frame of its own, so no frame holds both a first draw and the work.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  if (art_) {
    co_await art_;
    co_await engine::NextFrame();
  }
  GlobalInfo::PrepareChapterData();
  co_await StartCoroutine(LevelManager::ForceLoadRequireData());
  co_await engine::WaitUntil{[this] { return loadComplete; }};
  if (doneCallback) {
    auto done = doneCallback;
    done();
  }
  Pop();
}
