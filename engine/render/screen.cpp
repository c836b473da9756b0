/*
 * Forwards the size to Input without keeping a copy; the only state here is the safe area
 * override, which stays as set when the size changes.
 */
#include "engine/render/screen.h"

#include "engine/input/input.h"

namespace engine {

namespace {
std::optional<Rect> gSafe;
}  // namespace

int Screen::width() { return Input::screenWidth(); }
int Screen::height() { return Input::screenHeight(); }

Rect Screen::safeArea() {
  if (gSafe) return *gSafe;
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSize(int width, int height) { Input::SetScreenSize(width, height); }

void Screen::SetSafeArea(std::optional<Rect> area) { gSafe = area; }

}  // namespace engine
