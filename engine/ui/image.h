// An image: a sprite (or a plain colour when it has none) drawn over its rectangle, whole,
// filled part-way (progress bars, countdown rings), or sliced: the sprite's corners keep their
// size and its edges and middle stretch (rounded panels and buttons of any size).
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled, Sliced };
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

// The fixed edges of a sliced sprite, in the sprite's native units (one native unit is one
// canvas unit on screen).
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
  bool operator==(const SliceBorder&) const = default;
};

// The nine parts of a sliced sprite of native size `native` over `r`: the corners at their
// size, the edges stretched along, the middle both ways. A rectangle smaller than two borders
// shrinks them in proportion.
void BuildSlicedMesh(const Rect& r, Vec2 native, const SliceBorder& border, Color color,
                     UiMesh& mesh);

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
  const SliceBorder& border() const { return border_; }
  void SetBorder(SliceBorder b) { border_ = b; }
  // Drawn in nine parts (a sliced type with a sprite and a border).
  bool sliced() const;
  const FillSettings& fill() const { return fill_; }

  void PopulateMesh(UiMesh& mesh) const override;
  // The sprite's own size (its image's pixels, or an SVG's view-box units).
  void SetNativeSize() override;
  Vec2 PreferredSize() const override;

 private:
  FillSettings fill_;
  SliceBorder border_;
  Sprite sprite_;
};

}  // namespace engine::ui
