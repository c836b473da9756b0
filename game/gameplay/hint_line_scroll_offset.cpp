/*
 * Adds Speed times the frame time to the texture's x offset, which restarts at zero on every
 * enable.
 */
#include "game/gameplay/hint_line_scroll_offset.h"

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"

void HintLineScrollOffset::OnEnable() {
  if (auto* line = Line.get()) line->textureOffset = {0, 0};
}

void HintLineScrollOffset::Update() {
  if (auto* line = Line.get()) line->textureOffset.x += Speed * engine::Time::deltaTime();
}
