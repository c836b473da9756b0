// A texture that cameras (and code) draw into, for showing elsewhere: in a raw image, on a
// sprite (Sprite::FromTexture(rt->texture())), or read back on the CPU. The pixels are made on
// first use, once the render module exists; without one, texture() is nullptr and nothing
// draws.
#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

class Texture;

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits = 0);
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }  // kept for callers that ask; 2D needs none
  // The render target (made on first call when a render module exists, and made again when
  // the renderer it was made for has gone).
  std::shared_ptr<Texture> texture();
  bool IsCreated() const;
  void Release() { texture_.reset(); }
  // A copy of the pixels as an RGBA32 surface (caller frees); nullptr when not created.
  SDL_Surface* ReadPixels();

 private:
  int width_, height_, depth_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
