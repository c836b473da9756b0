/*
 * Averages the frame time in Update and draws it as text in LateUpdate.
 */
#include "game/shell/fps_display.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/overlay_label.h"
#include "engine/render/screen.h"

std::string FPSDisplay::Text(float deltaTime) {
  double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0, fps);
}

// Moves a tenth of the way each frame: from 0, steady 20 ms frames read 2 ms, then 3.8 ms.
void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::LateUpdate() {
  int h = engine::Screen::height() / 40;
  engine::OverlayLabels::Label(
      {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(h)}, Text(deltaTime),
      h, engine::Color::White());
}
