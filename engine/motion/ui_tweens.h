// Tweens of UI elements: anchored position and size of rect transforms, colour and alpha of
// graphics (images, texts), canvas-group alpha and image fill (target: the element).
#pragma once

#include "engine/motion/tween.h"

namespace engine {

namespace ui {
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
}  // namespace ui

namespace Tweens {
TweenHandle AnchorPos(ui::RectTransform* t, Vec2 anchored, float duration);
TweenHandle AnchorPosX(ui::RectTransform* t, float x, float duration);
TweenHandle AnchorPosY(ui::RectTransform* t, float y, float duration);
TweenHandle SizeDelta(ui::RectTransform* t, Vec2 size, float duration);
TweenHandle Fade(ui::Graphic* g, float alpha, float duration);
TweenHandle Color(ui::Graphic* g, engine::Color color, float duration);
TweenHandle Fade(ui::CanvasGroup* g, float alpha, float duration);
TweenHandle FillAmount(ui::Image* image, float amount, float duration);
}  // namespace Tweens

}  // namespace engine
