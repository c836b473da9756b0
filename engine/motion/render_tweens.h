// Tweens of world renderers: colour and alpha of sprites and skeleton views (target: the
// renderer).
#pragma once

#include "engine/motion/tween.h"

namespace engine {

class SpriteRenderer;
class SkeletonAnimation;

namespace Tweens {
TweenHandle Fade(SpriteRenderer* r, float alpha, float duration);
TweenHandle Color(SpriteRenderer* r, engine::Color color, float duration);
TweenHandle Fade(SkeletonAnimation* v, float alpha, float duration);
TweenHandle Color(SkeletonAnimation* v, engine::Color color, float duration);
}  // namespace Tweens

}  // namespace engine
