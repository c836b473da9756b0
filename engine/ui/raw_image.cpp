/*
 * Turns a chosen part of a texture into one quad and can size the rectangle to that part's native
 * size.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RawImage::PopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  mesh.AddQuad(rt->rect(), uvRect_, drawColor());
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // An assigned texture wins over the path. With a uvRect width of 0.5, a native width of 200
  // gives 100.
  Vec2 size = texture_ ? texture_->size() : TextureCache::Info(path_).nativeSize;
  if (size.x <= 0 || size.y <= 0) return;
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x * uvRect_.width);
  rt->SetSizeWithCurrentAnchors(Axis::Vertical, size.y * uvRect_.height);
}

}  // namespace engine::ui
