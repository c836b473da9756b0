/*
 * Makes the render target on demand and copies it back to the CPU. Only texture() creates pixels;
 * IsCreated and ReadPixels just test that the Texture still holds an SDL texture.
 */
#include "engine/render/render_texture.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/render_module.h"
#include "engine/render/texture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depthBits) {
  if (width <= 0 || height <= 0)
    spdlog::warn("render texture {}x{}: size raised to at least 1", width, height);
}

std::shared_ptr<Texture> RenderTexture::texture() {
  // A Texture whose sdl() is null counts as missing and is replaced, without its earlier drawing.
  // If no module is ready, the stale one is still dropped and the result is null.
  if (!texture_ || !texture_->sdl()) {
    texture_.reset();
    if (RenderModule* m = RenderModule::Current(); m && m->ok())
      texture_ = Texture::CreateTarget(m->renderer(), width_, height_);
  }
  return texture_;
}

bool RenderTexture::IsCreated() const { return texture_ && texture_->sdl(); }

SDL_Surface* RenderTexture::ReadPixels() {
  if (!texture_ || !texture_->sdl()) return nullptr;
  SDL_Renderer* r = texture_->renderer();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  SDL_SetRenderTarget(r, texture_->sdl());
  int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
  // Restored before the result is checked, so a failed read also leaves the caller's target in
  // place.
  SDL_SetRenderTarget(r, previous);
  if (rc != 0) {
    spdlog::error("render texture: read failed: {}", SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace engine
