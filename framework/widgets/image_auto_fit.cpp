/*
 * Compares the sprite's aspect with the rectangle's and enlarges the local scale by their ratio.
 */
#include "framework/widgets/image_auto_fit.h"

#include <spdlog/spdlog.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ZelkFramework {

float ImageAutoFit::Fit() {
  auto* image = GetComponent<engine::ui::Image>();
  engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
  engine::Vec2 sprite = image ? image->sprite().size() : engine::Vec2{};
  engine::Vec2 box = rt ? rt->rect().size() : engine::Vec2{};
  if (sprite.x <= 0 || sprite.y <= 0 || box.x <= 0 || box.y <= 0) {
    spdlog::warn("'{}' cannot cover its rectangle: {} has no width or height", gameObject()->name(),
                 sprite.x <= 0 || sprite.y <= 0 ? "the sprite" : "it");
    return 1;
  }
  float a = sprite.x / sprite.y;
  float b = box.x / box.y;
  // The larger aspect over the smaller, so never below 1. A 200x100 sprite in a 100x100 box is
  // drawn 100x50; the factor 2 brings its height to 100.
  float factor = a <= b ? b / a : a / b;
  engine::Vec3 s = transform()->localScale();
  // Multiplies the scale already there, so each further call multiplies again.
  transform()->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
  return factor;
}

void ImageAutoFit::Start() {
  Fit();
  if (AutoDestroy) engine::Object::Destroy(this);
}

}  // namespace ZelkFramework
