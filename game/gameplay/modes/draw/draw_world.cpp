/*
 * Assembles the Draw mode under one root: the shared stroke world with a pen hand, then an ink
 * object whose renderer shows what its painter paints. The controller is added after these parts
 * exist and receives them through HandTo and paintManager.
 */
#include "game/gameplay/modes/draw/draw_world.h"

#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/draw/draw_mode_controller.h"
#include "game/gameplay/modes/stroke/stroke_world.h"

using engine::GameObject;

BaseModeController* BuildDrawWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("DrawModeController", inGame);
  StrokeWorld world =
      BuildStrokeWorld(root, {"Sprites/hand_pen", kPenTip, "PenSound", "Sounds/pen"});

  // The ink, on the layer only the second camera draws.
  GameObject* inkObject = GameObject::Create("Ink", root);
  inkObject->SetLayer(kInkLayer);
  auto* painter = inkObject->AddComponent<engine::Painter>();
  auto* inkRenderer = inkObject->AddComponent<engine::PaintRenderer>();
  inkRenderer->painter = painter;

  auto* draw = root->AddComponent<DrawModeController>();
  world.HandTo(*draw);
  draw->paintManager = painter;
  return draw;
}
