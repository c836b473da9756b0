/*
 * Builds the fade and colour tweens of sprite renderers and skeleton views. Two templates serve
 * both types, since each has a color member, and the overloads only choose the type. The renderer
 * becomes the target, so the tween ends once that object is dead.
 */
#include "engine/motion/render_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine::Tweens {

namespace {
// Writes alpha alone and leaves r, g and b as they are; a null renderer gives an empty handle.
template <class R>
TweenHandle FadeOf(R* r, float alpha, float duration) {
  if (!r) return {};
  auto h = To<float>([r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, duration);
  h.SetTarget(r);
  return h;
}
// engine::Color is spelled out because plain Color names a function in this namespace.
template <class R>
TweenHandle ColorOf(R* r, engine::Color color, float duration) {
  if (!r) return {};
  auto h = To<engine::Color>([r] { return r->color; }, [r](engine::Color c) { r->color = c; },
                             color, duration);
  h.SetTarget(r);
  return h;
}
}  // namespace

TweenHandle Fade(SpriteRenderer* r, float alpha, float duration) {
  return FadeOf(r, alpha, duration);
}
TweenHandle Color(SpriteRenderer* r, engine::Color color, float duration) {
  return ColorOf(r, color, duration);
}
TweenHandle Fade(SkeletonAnimation* v, float alpha, float duration) {
  return FadeOf(v, alpha, duration);
}
TweenHandle Color(SkeletonAnimation* v, engine::Color color, float duration) {
  return ColorOf(v, color, duration);
}

}  // namespace engine::Tweens
