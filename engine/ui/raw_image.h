// A raw image: a texture (a render texture, a paint surface, or an image by resource path)
// drawn over the rectangle, showing the part uvRect picks (0..1, origin bottom-left).
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // An image file by resource path, fetched from the texture cache when drawn.
  const std::string& texturePath() const { return path_; }
  void SetTexturePath(std::string path) { path_ = std::move(path); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  void PopulateMesh(UiMesh& mesh) const override;
  void SetNativeSize() override;

 private:
  std::shared_ptr<Texture> texture_;
  std::string path_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
