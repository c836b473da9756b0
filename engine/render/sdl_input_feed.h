// Turns SDL's mouse, touch and key events into engine::Input injections: the left mouse button
// is finger 0, touch fingers take the lowest free ids, Escape and the Android back key are
// Key::Back. Window coordinates are scaled to drawable pixels on high-density displays.
#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

class SdlInputFeed {
 public:
  // `window` may be null (no scaling, sizes from Screen).
  explicit SdlInputFeed(SDL_Window* window = nullptr) : window_(window) {}
  void Handle(const SDL_Event& e);

 private:
  Vec2 MousePixels(int x, int y) const;
  int FingerId(int64_t sdlFinger, bool allocate);
  SDL_Window* window_;
  bool mouseDown_ = false;
  Vec2 mousePos_;
  std::map<int64_t, int> fingers_;  // SDL finger -> our finger id
};

}  // namespace engine
