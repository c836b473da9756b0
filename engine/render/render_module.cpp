/*
 * Opens an SDL window, or an offscreen surface when headless or when no window can be had, and
 * turns the cameras' renderers and the registered overlays into frames there. RenderFrame() draws
 * the cameras first and the overlays on top, then sets framePending_; EndFrame() presents the
 * frame and clears that flag. CaptureFrame() depends on the flag to know whether the window's back
 * buffer can still be read. SDL events are turned into app pause, focus and quit calls on the way
 * in. The renderer, its surface and its textures depend on one another, so Resize(), Shutdown()
 * and the destructor tear them down in a fixed order.
 */
#include "engine/render/render_module.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

#include "engine/core/app.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"

namespace engine {

struct RenderModule::OverlayList : detail::SlotListBase {
  struct Item {
    uint64_t id;
    int order;
    Overlay draw;
  };
  std::vector<Item> items;  // sorted by order, then by when added
  // Ids only count up and are not reused, so RenderFrame() cannot take a newly added overlay for
  // one that was removed while it was drawing.
  uint64_t nextId = 1;
  void Remove(uint64_t id) override {
    items.erase(
        std::remove_if(items.begin(), items.end(), [id](const Item& i) { return i.id == id; }),
        items.end());
  }
};

// Falls back in steps: accelerated renderer, software renderer in the same window, then the
// offscreen frame. If even that fails renderer_ stays null, and RenderFrame() and CaptureFrame()
// return at once.
RenderModule::RenderModule(RenderOptions options)
    : options_(std::move(options)),
      app_(App::CurrentOrNull()),
      overlays_(std::make_shared<OverlayList>()) {
  width_ = std::max(1, options_.width);
  height_ = std::max(1, options_.height);
  if (!options_.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      // Set only after a successful init, so that DestroyAll() balances SDL's subsystem count
      // exactly once.
      sdlVideo_ = true;
      window_ =
          SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           width_, height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
      if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
      renderer_ = SDL_CreateRenderer(window_, -1, flags);
      if (!renderer_) {
        spdlog::warn("render: no accelerated renderer ({}); using the software one",
                     SDL_GetError());
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      }
      // width_ and height_ hold pixels, not window units: on a display with scale 2 an 800x600
      // window gives 1600x1200 here.
      if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    if (!renderer_) {
      spdlog::warn("render: cannot open a window ({}); drawing offscreen", SDL_GetError());
      if (window_) SDL_DestroyWindow(window_);
      window_ = nullptr;
      // Sends control into the headless block below. From here on a non-null window_ implies a
      // non-null renderer_, which Resize() relies on.
      options_.headless = true;
    }
  }
  if (options_.headless) {
    // An opaque frame, as a window is: screenshots come out without alpha.
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888);
    if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
    if (!renderer_)
      spdlog::error("render: cannot create the offscreen renderer: {}", SDL_GetError());
  }
  if (renderer_) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    spdlog::info("render: {} {}x{} ({})", options_.headless ? "offscreen" : "window", width_,
                 height_, info.name ? info.name : "?");
  }
  textures_ = std::make_unique<TextureCache>(renderer_);
  Screen::SetSize(width_, height_);
}

RenderModule::~RenderModule() { DestroyAll(); }

// The order matters: textures go before the renderer that made them, and the renderer before the
// surface or window it draws into. Each handle is nulled after release, so the destructor can run
// this again after Shutdown().
void RenderModule::DestroyAll() {
  if (kept_) SDL_FreeSurface(kept_);
  kept_ = nullptr;
  textures_.reset();
  masked_.Release();
  if (renderer_) {
    Texture::ReleaseAll(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  renderer_ = nullptr;
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  sdlVideo_ = false;
}

RenderModule* RenderModule::Current() {
  App* app = App::CurrentOrNull();
  return app ? app->GetModule<RenderModule>() : nullptr;
}

Subscription RenderModule::AddOverlay(int order, Overlay draw) {
  uint64_t id = overlays_->nextId++;
  auto& items = overlays_->items;
  // upper_bound finds the place after the entries of equal order, so ties keep the order of
  // adding: with orders 0, 5, 5, 10 a new 5 goes in at index 3.
  auto pos = std::upper_bound(items.begin(), items.end(), order,
                              [](int o, const OverlayList::Item& i) { return o < i.order; });
  items.insert(pos, OverlayList::Item{id, order, std::move(draw)});
  return Subscription(overlays_, id);
}

// A window is asked for the size and the real output size is read back. Offscreen, a new surface
// and renderer replace the old pair, and only once both exist, so a failure leaves the old frame
// and size in use.
void RenderModule::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  } else if (renderer_ && (width != width_ || height != height_)) {
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!r) {
      spdlog::error("render: cannot resize to {}x{}: {}", width, height, SDL_GetError());
      if (frame) SDL_FreeSurface(frame);
      return;
    }
    // Textures belong to their renderer: drop the cache with the old one.
    textures_ = std::make_unique<TextureCache>(r);
    masked_.Release();
    Texture::ReleaseAll(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(frame_);
    renderer_ = r;
    frame_ = frame;
    width_ = width;
    height_ = height;
  }
  Screen::SetSize(width_, height_);
}

// --- Events

void RenderModule::PollInput() { PumpEvents(); }

// Looks the module up on each poll, and does nothing while there is no app or no render module.
void WindowEventPump::PollInput() {
  if (RenderModule* r = RenderModule::Current()) r->PumpEvents();
}

void RenderModule::PumpEvents() {
  // Without a window the SDL queue is left unread.
  if (!window_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (app_) app_->RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e);
        // The handler sees a window event after the module has acted on it, so after a resize the
        // new size is already set. Quit and background or foreground events are not passed on.
        if (eventHandler_) eventHandler_(e);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (app_) app_->SendApplicationPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        if (app_) app_->SendApplicationPause(false);
        break;
      default:
        if (eventHandler_) eventHandler_(e);
        break;
    }
  }
}

void RenderModule::HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (app_) app_->SendApplicationPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (app_) app_->SendApplicationPause(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (app_) app_->SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (app_) app_->SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      if (app_) app_->RequestQuit();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event carries the size in window units, so the pixel size is asked of the renderer
      // instead.
      if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
      Screen::SetSize(width_, height_);
      break;
    default:
      break;
  }
}

// --- Drawing

void RenderModule::DrawCameras(RenderContext& ctx, const std::vector<Camera*>& cameras) {
  // Declared outside the loop so that their memory is reused from camera to camera.
  std::vector<Renderer*> visible;
  std::vector<SpriteMask*> masks;
  for (Camera* cam : cameras) {
    bool toTexture = cam->targetTexture != nullptr;
    // A failed push skips the camera before its clip or camera is set, so there is nothing to
    // undo.
    if (toTexture && !ctx.PushTarget(cam->targetTexture->texture())) continue;
    ctx.SetCamera(cam);
    Rect pr = cam->pixelRect();
    float th = static_cast<float>(ctx.height());
    // Flips the camera's y-up rectangle to the target's y-down pixels: with a target 600 high, y
    // 100 and height 200 give a top edge of 600 - 300 = 300. The clip is pushed before Clear(),
    // which keeps the clear inside the viewport.
    ctx.PushClipRect({pr.x, th - pr.yMax(), pr.width, pr.height});
    if (cam->clearFlags == CameraClearFlags::SolidColor) ctx.Clear(cam->backgroundColor);

    visible.clear();
    Rect view = cam->WorldViewBounds();
    for (Renderer* r : Renderer::All()) {
      // Layer n is tested against bit n, so layer 5 needs 32 set in the mask. The & 31 keeps the
      // shift within the 32 bits.
      if (!(cam->cullingMask & (1u << (r->gameObject()->layer() & 31)))) continue;
      // Empty bounds count as unknown and are not culled; bounds that just touch the view's edge
      // are drawn too.
      Rect b = r->bounds();
      // Renderers that report bounds are skipped when they lie wholly outside the view.
      if (b.width > 0 && b.height > 0 &&
          (b.xMax() < view.x || b.x > view.xMax() || b.yMax() < view.y || b.y > view.yMax()))
        continue;
      visible.push_back(r);
    }
    std::sort(visible.begin(), visible.end(), Renderer::DrawsBefore);
    // Masks are gathered before the first draw, so one that sorts late is still in the list handed
    // over for an earlier renderer. Masks culled for this camera are not in it.
    masks.clear();
    for (Renderer* r : visible)
      if (auto* m = dynamic_cast<SpriteMask*>(r)) masks.push_back(m);
    masked_.BeginCamera();
    // Runs of neighbours with the same mask interaction share one offscreen layer.
    for (size_t i = 0; i < visible.size();) {
      Renderer* r = visible[i];
      if (r->maskInteraction == SpriteMaskInteraction::None || dynamic_cast<SpriteMask*>(r)) {
        r->Draw(ctx, *cam);
        ++i;
        continue;
      }
      // The run starts at i itself, so j ends at least one past it and the outer loop moves on.
      // Only direct neighbours are joined, as joining across another renderer would change the
      // drawing order.
      size_t j = i;
      while (j < visible.size() && visible[j]->maskInteraction == r->maskInteraction) ++j;
      masked_.Draw(ctx, renderer_, *cam, std::span<Renderer* const>(visible.data() + i, j - i),
                   masks, r->maskInteraction);
      i = j;
    }

    // Undone in reverse: clips are kept per target, so the clip has to go before the target is
    // popped.
    ctx.PopClipRect();
    ctx.SetCamera(nullptr);
    if (toTexture) ctx.PopTarget();
  }
}

void RenderModule::RenderFrame() {
  if (!renderer_) return;
  const auto start = std::chrono::steady_clock::now();
  SDL_SetRenderTarget(renderer_, nullptr);
  RenderContext ctx(renderer_, textures_.get(), width_, height_);
  // frame_ is null when drawing to a window.
  ctx.SetScreenPixels(frame_);
  const std::vector<Camera*> cameras = Camera::allCameras();
  // The first camera to draw on the screen wipes all of it when it clears its whole rect;
  // otherwise what it leaves uncovered is black.
  auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(),
                                    [](const Camera* c) { return !c->targetTexture; });
  // The camera's rect is in fractions of the screen: one with xMax 0.5 covers the left half only,
  // so the black clear is needed first.
  const bool wiped = firstOnScreen != cameras.end() &&
                     (*firstOnScreen)->clearFlags == CameraClearFlags::SolidColor &&
                     (*firstOnScreen)->rect.x <= 0 && (*firstOnScreen)->rect.y <= 0 &&
                     (*firstOnScreen)->rect.xMax() >= 1 && (*firstOnScreen)->rect.yMax() >= 1;
  if (!wiped) ctx.Clear(Color::Black());
  DrawCameras(ctx, cameras);
  // Copy: an overlay may remove itself (or add another) while drawing.
  auto items = overlays_->items;
  for (auto& o : items) {
    // Checked against the live list, so an overlay removed by an earlier one in this frame is not
    // called. One added meanwhile waits for the next frame.
    bool still = std::any_of(overlays_->items.begin(), overlays_->items.end(),
                             [&](const OverlayList::Item& i) { return i.id == o.id; });
    if (still && o.draw) o.draw(ctx);
  }
  // SDL queues draw commands; flushing runs them now, so that their cost falls within the measured
  // time.
  SDL_RenderFlush(renderer_);
  lastRenderUs_ = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  lastDrawCalls_ = ctx.drawCalls();
  ++framesRendered_;
  framePending_ = true;
}

void RenderModule::Render() { RenderFrame(); }

void RenderModule::EndFrame() {
  if (window_ && framePending_) {
    // The back buffer is gone after the present; keep a copy when the last frame is wanted.
    if (!options_.screenshotPath.empty()) {
      if (kept_) SDL_FreeSurface(kept_);
      // framePending_ is still true here, so CaptureFrame() reads the back buffer without drawing
      // the frame again.
      kept_ = CaptureFrame();
    }
    SDL_RenderPresent(renderer_);
  }
  framePending_ = false;
}

// Returns a new surface that the caller must free, or null on failure.
SDL_Surface* RenderModule::CaptureFrame() {
  if (!renderer_) return nullptr;
  // After a present the window's back buffer is undefined: draw the frame again to read it.
  if (window_ && !framePending_) {
    RenderFrame();
    // This redraw is only for reading, so EndFrame() must not present it. It still counts in
    // framesRendered_ and calls the overlays again.
    framePending_ = false;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
    spdlog::error("render: cannot read the frame: {}", SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  // The screen is opaque whatever the last draw left in its alpha.
  auto* px = static_cast<uint8_t*>(s->pixels);
  // RGBA32 stores the bytes as R, G, B, A, so alpha is the fourth. Rows are stepped by pitch: with
  // pitch 400, pixel (2, 1) has its alpha at 400 + 8 + 3 = 411.
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) px[y * s->pitch + x * 4 + 3] = 255;
  return s;
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* s = LastFrame();
  if (!s) return false;
  std::error_code ec;
  // The error code keeps a failure here from throwing; the PNG write then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  if (!ok)
    spdlog::error("render: cannot write screenshot {}: {}", file.string(), IMG_GetError());
  else
    spdlog::info("render: screenshot {}", file.string());
  SDL_FreeSurface(s);
  return ok;
}

// The screenshot comes before DestroyAll(), since reading a frame needs the renderer. If no frame
// was ever drawn, one is drawn for it.
void RenderModule::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (!options_.screenshotPath.empty()) {
    if (framesRendered_ == 0) RenderFrame();
    SaveScreenshot(options_.screenshotPath);
  }
  DestroyAll();
}

SDL_Surface* RenderModule::LastFrame() {
  // A duplicate, because SaveScreenshot() frees what it gets while kept_ stays owned by the
  // module.
  if (window_ && !framePending_ && kept_) return SDL_DuplicateSurface(kept_);
  return CaptureFrame();
}

}  // namespace engine
