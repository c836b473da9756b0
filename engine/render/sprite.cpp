/*
 * Builds Sprite values from an image path or an existing texture and derives their world-space
 * geometry. Sizes start from nativeSize, or rect when set, and are divided by pixelsPerUnit.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

Sprite Sprite::Load(std::string_view path, float pixelsPerUnit, Vec2 pivot) {
  Sprite s;
  s.path = std::string(path);
  ImageInfo info = TextureCache::Info(path);
  s.nativeSize = info.nativeSize;
  s.vector = info.vector;
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s.pivot = pivot;
  return s;
}

Sprite Sprite::LoadSized(std::string_view path, Vec2 worldSize, Vec2 pivot) {
  // A 200 by 100 image with worldSize 4 by 1 gets 50 pixels per unit and comes out 4 by 2; the
  // height is used only when the width gives no scale.
  Sprite s = Load(path, 100.0f, pivot);
  // One pixels-per-unit for both axes: fit the width, the height follows the image's aspect.
  if (s.nativeSize.x > 0 && worldSize.x > 0)
    s.pixelsPerUnit = s.nativeSize.x / worldSize.x;
  else if (s.nativeSize.y > 0 && worldSize.y > 0)
    s.pixelsPerUnit = s.nativeSize.y / worldSize.y;
  return s;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
  Sprite s;
  // Must read the size before the move below empties the pointer. A null texture leaves nativeSize
  // zero, so valid() is false.
  if (texture) s.nativeSize = texture->size();
  s.texture = std::move(texture);
  s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s.pivot = pivot;
  return s;
}

bool Sprite::valid() const {
  if (path.empty() && !texture) return false;
  return nativeSize.x > 0 && nativeSize.y > 0;
}

Rect Sprite::textureRect() const { return rect ? *rect : Rect{0, 0, nativeSize.x, nativeSize.y}; }

Vec2 Sprite::size() const {
  Rect r = textureRect();
  return Vec2{r.width, r.height} / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
}

Rect Sprite::localBounds() const {
  Vec2 s = size();
  // A 4 by 2 sprite with a centred pivot gives x -2, y -1, width 4, height 2.
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

bool Sprite::operator==(const Sprite& o) const {
  return path == o.path && texture == o.texture && rect == o.rect && pivot == o.pivot &&
         pixelsPerUnit == o.pixelsPerUnit;
}

}  // namespace engine
