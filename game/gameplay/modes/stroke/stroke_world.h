// What every stroke mode's part of the level world holds, built once for all of them: the
// picture, the hint line, the region, the mode's hand, the second camera with the drawing
// canvas it feeds, the stroke's looping sound and the touch input. A mode's builder adds its
// own parts and its controller after these, then hands them to the controller:
//
//   StrokeWorld world = BuildStrokeWorld(root, {"Sprites/hand_pen", kPenTip, "PenSound",
//                                               "Sounds/pen"});
//   ...the mode's own objects...
//   world.HandTo(*root->AddComponent<DrawModeController>());
#pragma once

#include "engine/core/math.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class LineRenderer;
class PolygonCollider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class MyInputController;
class StrokeModeController;

struct StrokeWorldLook {
  const char* handSprite;   // the hand image
  engine::Vec2 handTip;     // its working point, from its top-left corner
  const char* soundObject;  // the name of the sound's object
  const char* sound;        // the loop that plays while the finger moves
};

struct StrokeWorld {
  engine::SkeletonAnimation* skeleton = nullptr;
  engine::LineRenderer* hint = nullptr;
  engine::PolygonCollider2D* region = nullptr;
  engine::GameObject* hand = nullptr;  // hidden
  engine::Camera* secondCamera = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::SpriteRenderer* canvasImage = nullptr;
  engine::AudioSource* sound = nullptr;
  MyInputController* input = nullptr;

  // Gives the controller these parts.
  void HandTo(StrokeModeController& controller) const;
};

// Builds the shared parts under `root`, the touch input on `root` itself.
StrokeWorld BuildStrokeWorld(engine::GameObject* root, const StrokeWorldLook& look);
