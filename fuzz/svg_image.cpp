// SVG pictures as sprites load them: the file is found through the resources, its size read,
// checked against the limits and rasterised at a small and a large size by the texture cache of
// the app's renderer. Nothing may crash, and what loads has the size it claims.
#include <memory>

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A content pack of its own, holding only the picture under test.
  engine::App& app = fuzz::App(fuzz::Scratch() / "assets");
  auto* render = app.GetModule<engine::RenderModule>();
  if (!render || !render->renderer()) fuzz::Fail("the app has no renderer");
  // The sprite's file, rewritten for every input.
  fuzz::WriteFile(engine::Platform::AssetsFolder() / "Fuzz" / "picture.svg",
                  fuzz::Text(data, size));
  engine::TextureCache::ForgetInfo();
  engine::TextureCache cache(render->renderer());
  engine::ImageInfo info = engine::TextureCache::Info("Fuzz/picture");
  if (!info.vector) fuzz::Fail("an SVG file is not taken for vector art");
  for (int side : {16, 300}) {
    auto texture = cache.Get("Fuzz/picture", side, side);
    if (!texture) continue;
    if (info.nativeSize.x <= 0 || info.nativeSize.y <= 0)
      fuzz::Fail("a picture without a size was rasterised");
    if (texture->width() <= 0 || texture->height() <= 0 || texture->width() > 8192 ||
        texture->height() > 8192)
      fuzz::Fail("a rasterised picture has a size out of bounds");
  }
  return 0;
}
