// A sprite: the picture a renderer or an image shows. It names its image by resource path (or
// holds a texture made at run time: a render texture, a paint surface), optionally a part of it,
// a pivot and how many of the image's native units make one world unit. Sprites are small
// values; the pixels are fetched from the texture cache when they are drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Sprite {
  std::string path;                  // resource path; empty for a run-time texture
  std::shared_ptr<Texture> texture;  // run-time texture (used when path is empty)
  // Part of the image in native units, origin at the image's top-left; none = whole image.
  std::optional<Rect> rect;
  Vec2 pivot{0.5f, 0.5f};        // 0..1 of the rect, (0, 0) bottom-left
  float pixelsPerUnit = 100.0f;  // native units per world unit
  Vec2 nativeSize;               // whole image in native units (PNG pixels, SVG view box)
  bool vector = false;           // SVG: rasterised at the drawn size

  // A sprite of the image at `path`; invalid (logged by the cache) when the file is missing.
  static Sprite Load(std::string_view path, float pixelsPerUnit = 100.0f,
                     Vec2 pivot = {0.5f, 0.5f});
  // A sprite whose world size is `worldSize` whatever the image's native size.
  static Sprite LoadSized(std::string_view path, Vec2 worldSize, Vec2 pivot = {0.5f, 0.5f});
  static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                            Vec2 pivot = {0.5f, 0.5f});

  bool valid() const;
  // The shown part in native units.
  Rect textureRect() const;
  // Size in world units (textureRect size / pixelsPerUnit).
  Vec2 size() const;
  // The sprite's rectangle in its own space (world units, y up, pivot at the origin).
  Rect localBounds() const;

  bool operator==(const Sprite& o) const;
};

}  // namespace engine
