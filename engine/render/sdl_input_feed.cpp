/*
 * Filters SDL events, converts their positions to Screen pixels and injects them into Input. The
 * mouse flag and the finger map remember which presses are open, so a move or release with no
 * known press is dropped. Positions keep SDL's direction, with y growing downwards.
 */
#include "engine/render/sdl_input_feed.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
Key MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_p:
      return Key::P;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_F1:
      return Key::F1;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::Other;
  }
}
}  // namespace

// For a window 540 units wide and a screen 1080 pixels wide, x = 100 becomes 200. Without a
// window, or with one of zero size, the scale stays 1.
Vec2 SdlInputFeed::MousePixels(int x, int y) const {
  // Mouse events are in window units; drawing (and touches) are in drawable pixels.
  float sx = 1, sy = 1;
  if (window_) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(Screen::width()) / static_cast<float>(ww);
      sy = static_cast<float>(Screen::height()) / static_cast<float>(wh);
    }
  }
  return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Only a finger going down allocates; for an unknown finger the other events get -1, which Handle
// ignores. If fingers hold 0 and 1 and the first lifts, the next one down gets 0 again, provided
// the mouse is up.
int SdlInputFeed::FingerId(int64_t sdlFinger, bool allocate) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // Lowest id not held by another finger (or by the mouse, which is 0).
  for (int id = 0;; ++id) {
    bool used = id == 0 && mouseDown_;
    for (auto& [k, v] : fingers_) used = used || v == id;
    if (!used) {
      fingers_[sdlFinger] = id;
      return id;
    }
  }
}

void SdlInputFeed::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events under this id. The finger cases already handle
      // those touches, so accepting both would inject one tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
        break;
      mouseDown_ = true;
      mousePos_ = MousePixels(e.button.x, e.button.y);
      Input::InjectTouchDown(0, mousePos_);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      mousePos_ = MousePixels(e.motion.x, e.motion.y);
      Input::InjectTouchMove(0, mousePos_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
        break;
      mouseDown_ = false;
      mousePos_ = MousePixels(e.button.x, e.button.y);
      Input::InjectTouchUp(0, mousePos_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they scale straight by the
      // screen size: 0.5 of 1080 is 540.
      Vec2 p{e.tfinger.x * static_cast<float>(Screen::width()),
             e.tfinger.y * static_cast<float>(Screen::height())};
      int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN)
        Input::InjectTouchDown(id, p);
      else if (e.type == SDL_FINGERMOTION)
        Input::InjectTouchMove(id, p);
      else {
        Input::InjectTouchUp(id, p);
        // Frees the id for the next finger; until then this finger's moves keep finding it.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so a held key injects a single press.
      if (e.key.repeat) break;
      if (Key k = MapKey(e.key.keysym.sym); k != Key::Other)
        Input::InjectKey(k, e.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      Input::InjectText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // A press whose release happens outside the focused window never reports its end.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
        // Clearing the flag makes a late button-up fall through as unmatched, so the touch ends
        // once. The focus event carries no position, hence the last known one is used.
        mouseDown_ = false;
        Input::InjectTouchUp(0, mousePos_);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
