// The base of everything the UI draws (images, raw images, texts). A graphic has a colour, a
// raycast-target flag (false lets the pointer pass through to what lies beneath) and a tint
// that buttons fade to show their state; the drawn colour is colour x tint x canvas-group alpha.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/ui_mesh.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  // Fades the tint to `target` over `duration` seconds of real time (0: at once).
  void CrossFadeColor(Color target, float duration);
  Color tint() const { return tint_; }
  Color drawColor() const { return color_ * tint_; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // True when the screen point lies on this graphic's rectangle. Masks, groups and the
  // raycast-target flag are the event system's business.
  virtual bool HitTest(Vec2 screen) const;
  // The triangles to draw, in local space.
  virtual void PopulateMesh(UiMesh& mesh) const { (void)mesh; }
  // Sizes the rectangle to the graphic's natural size, when it has one.
  virtual void SetNativeSize() {}
  // The natural size in canvas units (a sprite's size, a text's extent); 0 when it has none.
  virtual Vec2 PreferredSize() const { return {}; }

  void Update() override;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  Color tint_ = Color::White();
  Color tintFrom_ = Color::White();
  Color tintTo_ = Color::White();
  float tintDuration_ = 0;
  float tintElapsed_ = 0;
};

}  // namespace engine::ui
