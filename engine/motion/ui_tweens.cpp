/*
 * Builds tweens for UI elements out of getter and setter lambdas over a raw element pointer. Each
 * factory passes its pair through one helper, which creates the tween and ties it to the element.
 * The getter supplies the start value when the tween starts, not when the factory is called.
 */
#include "engine/motion/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {

namespace {
template <class T, class Target>
TweenHandle On(Target* target, std::function<T()> get, std::function<void(T)> set, T end,
               float duration) {
  // A null element gives an empty handle, so chained settings are ignored and the lambdas never
  // run.
  if (!target) return {};
  auto h = To<T>(std::move(get), std::move(set), end, duration);
  // The lambdas don't keep the element alive; this target lets its destruction end the tween
  // before they touch it.
  h.SetTarget(target);
  return h;
}
}  // namespace

TweenHandle AnchorPos(ui::RectTransform* t, Vec2 anchored, float duration) {
  return On<Vec2>(
      t, [t] { return t->anchoredPosition(); }, [t](Vec2 v) { t->SetAnchoredPosition(v); },
      anchored, duration);
}

TweenHandle AnchorPosX(ui::RectTransform* t, float x, float duration) {
  return On<float>(
      t, [t] { return t->anchoredPosition().x; },
      [t](float v) {
        // y is read afresh at each step, so an AnchorPosY tween can run alongside: at (10, 20), a
        // value of 12 writes (12, 20).
        t->SetAnchoredPosition({v, t->anchoredPosition().y});
      },
      x, duration);
}

TweenHandle AnchorPosY(ui::RectTransform* t, float y, float duration) {
  return On<float>(
      t, [t] { return t->anchoredPosition().y; },
      [t](float v) {
        t->SetAnchoredPosition({t->anchoredPosition().x, v});
      },
      y, duration);
}

TweenHandle SizeDelta(ui::RectTransform* t, Vec2 size, float duration) {
  return On<Vec2>(
      t, [t] { return t->sizeDelta(); }, [t](Vec2 v) { t->SetSizeDelta(v); }, size, duration);
}

// Rewrites only alpha over the current colour, so RGB changes made meanwhile survive.
TweenHandle Fade(ui::Graphic* g, float alpha, float duration) {
  return On<float>(
      g, [g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); },
      alpha, duration);
}

// The type needs its engine:: prefix because this function's name hides it here.
TweenHandle Color(ui::Graphic* g, engine::Color color, float duration) {
  return On<engine::Color>(
      g, [g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, color, duration);
}

TweenHandle Fade(ui::CanvasGroup* g, float alpha, float duration) {
  return On<float>(
      g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

TweenHandle FillAmount(ui::Image* image, float amount, float duration) {
  return On<float>(
      image, [image] { return image->fillAmount(); }, [image](float a) { image->SetFillAmount(a); },
      amount, duration);
}

}  // namespace engine::Tweens
