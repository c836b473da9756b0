// The world side of a level: the level manager's object with everything the level flow and the
// mode controllers reach as scene references; each mode builds its own part (modes/). The game
// scene builds it once (the main camera and the UI canvas are the scene's own); tests build it in a
// test scene.
//
//   LevelManager* levels = BuildLevelWorld(sceneRoot);   // nullptr parent: a scene root
//
// The level manager wakes when it is added, last, so it finds its controllers; everything of
// the level world starts hidden a frame later until a level starts.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

class LevelManager;

// Object layers of the level world. The main camera leaves out the ink layer, which the Draw
// mode's second camera draws into its drawing canvas; the region and circle layers hold only
// colliders.
inline constexpr int kInkLayer = 8;
inline constexpr int kDrawRegionLayer = 9;
inline constexpr int kDrawColliderLayer = 10;

// Sorting orders in the world, back to front.
inline constexpr int kOrderPicture = 0;
inline constexpr int kOrderCoverUnderlay = 1;
inline constexpr int kOrderCover = 2;
inline constexpr int kOrderHintLine = 5;
inline constexpr int kOrderInk = 10;
inline constexpr int kOrderPenHand = 20;
inline constexpr int kOrderTutorialHand = 30;
inline constexpr int kOrderFxComplete = 50;
inline constexpr int kOrderWhiteMask = 100;

LevelManager* BuildLevelWorld(engine::GameObject* parent);

// Where the pen tip, the fingertip and the eraser's middle (the player's and the tutorial's
// eraser) lie in the hand images, from their top-left corner (scripts/make_sprites.py prints them).
inline constexpr engine::Vec2 kPenTip{0.047f, 0.911f};
inline constexpr engine::Vec2 kFingerTip{0.147f, 0.050f};
inline constexpr engine::Vec2 kEraserMiddle{0.357f, 0.752f};
inline constexpr engine::Vec2 kToolEraserMiddle{0.484f, 0.666f};
// A hand image at the hands' height in the world, its pivot at the tip.
engine::Sprite HandSprite(const char* path, engine::Vec2 tipFromTopLeft);
// The hint outline's look, the same in every stroke mode.
void StyleHintLine(engine::LineRenderer& line);
