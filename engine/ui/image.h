// An image: a sprite (or a plain colour when it has none) drawn over its rectangle, whole or
// filled part-way (progress bars, countdown rings).
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial360 Bottom 0, Right 1, Top 2, Left 3.

struct FillSettings {
  ImageType type = ImageType::Simple;
  FillMethod method = FillMethod::Horizontal;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
  bool preserveAspect = false;
};

// The triangles of an image over `r`; `aspect` is the sprite's width over height (0 for none).
void BuildImageMesh(const Rect& r, float aspect, Vec2 pivot, const FillSettings& fill,
                    const Rect& uv, Color color, UiMesh& mesh);

class Image : public Graphic {
 public:
  // The picture; an invalid sprite draws a plain rectangle of the colour.
  const Sprite& sprite() const { return sprite_; }
  void SetSprite(Sprite s) { sprite_ = std::move(s); }
  bool hasSprite() const { return sprite_.valid(); }
  ImageType type() const { return fill_.type; }
  void SetType(ImageType t) { fill_.type = t; }
  FillMethod fillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod m) { fill_.method = m; }
  int fillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int o) { fill_.origin = o; }
  float fillAmount() const { return fill_.amount; }
  void SetFillAmount(float a) { fill_.amount = mathf::Clamp01(a); }
  bool fillClockwise() const { return fill_.clockwise; }
  void SetFillClockwise(bool v) { fill_.clockwise = v; }
  bool preserveAspect() const { return fill_.preserveAspect; }
  void SetPreserveAspect(bool v) { fill_.preserveAspect = v; }
  const FillSettings& fill() const { return fill_; }

  void PopulateMesh(UiMesh& mesh) const override;
  // The sprite's own size (its image's pixels, or an SVG's view-box units).
  void SetNativeSize() override;
  Vec2 PreferredSize() const override;

 private:
  FillSettings fill_;
  Sprite sprite_;
};

}  // namespace engine::ui
