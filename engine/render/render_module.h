// The app module that owns the SDL window and renderer, or, in a headless run, an offscreen
// frame drawn by the software renderer. Each frame it draws every camera (render-texture
// cameras first, then by depth) with the renderers it sees, then the overlays (the UI pass,
// the test ad), then presents. It can write the last frame as PNG, at any frame for tests and
// at shutdown for --screenshot.
//
// Window events go to the app (minimise/restore -> pause, focus, close -> quit request); input
// events go to the event handler (AddRenderModules installs the one that feeds engine::Input).
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/event.h"
#include "engine/render/masked_layer.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

class Camera;
class SpriteMask;

struct RenderOptions {
  bool headless = true;
  int width = 540;
  int height = 960;
  std::string title = "Doodlewit";
  bool vsync = true;
  std::filesystem::path screenshotPath;  // written at shutdown when set
};

class RenderModule : public AppModule {
 public:
  explicit RenderModule(RenderOptions options = {});
  ~RenderModule() override;

  // The module of the current app, or nullptr.
  static RenderModule* Current();

  bool ok() const { return renderer_ != nullptr; }
  bool headless() const { return options_.headless; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  TextureCache& textures() { return *textures_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Overlays draw after the cameras, lowest order first (the UI registers one and draws its
  // canvases in their own order inside it). Dropping the subscription removes it.
  using Overlay = std::function<void(RenderContext&)>;
  [[nodiscard]] Subscription AddOverlay(int order, Overlay draw);

  // Input events (mouse, touch, keys, text) pumped from SDL each frame.
  void SetEventHandler(std::function<void(const SDL_Event&)> handler) {
    eventHandler_ = std::move(handler);
  }
  // Resizes the frame (headless) or the window; the screen size follows.
  void Resize(int width, int height);

  // Draws a frame now, outside the loop (tests, screenshots).
  void RenderFrame();
  // A copy of the last frame as an RGBA32 surface (caller frees with SDL_FreeSurface); in a
  // windowed run the frame is drawn again to read it. nullptr when there is no renderer.
  SDL_Surface* CaptureFrame();
  // Writes the last frame as PNG (creating the folder); false (logged) on failure.
  bool SaveScreenshot(const std::filesystem::path& file);
  void SetScreenshotPath(std::filesystem::path file) { options_.screenshotPath = std::move(file); }

  int framesRendered() const { return framesRendered_; }
  int lastDrawCalls() const { return lastDrawCalls_; }
  // Real time the last frame's drawing took, in microseconds (for benchmarks).
  int64_t lastRenderUs() const { return lastRenderUs_; }

  // Window events now (WindowEventPump calls this first thing in the frame).
  void PumpEvents();

  // AppModule
  void PollInput() override;
  void Render() override;
  void EndFrame() override;
  void Shutdown() override;

 private:
  void HandleWindowEvent(const SDL_Event& e);
  void DrawCameras(RenderContext& ctx, const std::vector<Camera*>& cameras);
  void DestroyAll();
  SDL_Surface* LastFrame();

  RenderOptions options_;
  App* app_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // headless target
  SDL_Surface* kept_ = nullptr;   // windowed: copy of the last frame, for --screenshot
  std::unique_ptr<TextureCache> textures_;
  int width_ = 0, height_ = 0;
  struct OverlayList;
  std::shared_ptr<OverlayList> overlays_;
  std::function<void(const SDL_Event&)> eventHandler_;
  bool framePending_ = false;
  bool shutDown_ = false;
  int framesRendered_ = 0;
  int lastDrawCalls_ = 0;
  int64_t lastRenderUs_ = 0;
  bool sdlVideo_ = false;
  MaskedLayer masked_;  // draws the renderers that show inside or outside sprite masks
};

// Pumps the window's events at the very start of the frame, ahead of the input module, so a
// touch is seen in the frame it arrives. The render module pumps too (for apps built without
// this); whichever comes first empties the queue.
class WindowEventPump : public AppModule {
 public:
  void PollInput() override;
};

// Adds the event pump (call before the input module is added) ...
void AddWindowEventPump(App& app);
// ... and the render module, whose input events feed engine::Input.
RenderModule* AddRenderModules(App& app, const RenderOptions& options);

}  // namespace engine
