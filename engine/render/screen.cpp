#include "engine/render/screen.h"

namespace engine {

namespace {
int gWidth = 540;
int gHeight = 960;
Rect gSafe{0, 0, 540, 960};
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
Rect Screen::safeArea() { return gSafe; }

void Screen::SetSize(int width, int height) {
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
  gSafe = {0, 0, static_cast<float>(gWidth), static_cast<float>(gHeight)};
}

void Screen::SetSafeArea(Rect area) { gSafe = area; }

}  // namespace engine
