#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, SvgIsRasterisedAtTheDrawnSize) {
  AddCamera("Main Camera", kBack);
  Sprite ring = Sprite::Load("render/ring", 100);
  ASSERT_TRUE(ring.valid());
  EXPECT_TRUE(ring.vector);
  EXPECT_EQ(ring.nativeSize, (Vec2{200, 100}));
  EXPECT_EQ(ring.size(), (Vec2{2, 1}));

  auto* go = GameObject::Create("ring");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = ring;
  TextureCache& cache = render_->textures();

  // 2 units at 40 px a unit: 80 px wide. Then 2.4 times that.
  struct Step {
    float scale;
    int drawnWidth;
  };
  std::vector<std::shared_ptr<Texture>> rasters;
  for (Step s : {Step{1, 80}, Step{2.4f, 192}}) {
    go->transform()->SetLocalScale({s.scale, s.scale, 1});
    Frame();
    auto tex = cache.Get("render/ring", s.drawnWidth, s.drawnWidth / 2);
    ASSERT_NE(tex, nullptr);
    EXPECT_GE(tex->width(), s.drawnWidth);
    EXPECT_LT(tex->width(), s.drawnWidth * 1.2 + 1);  // one bucket above, not a huge raster
    EXPECT_NEAR(tex->width(), tex->height() * 2, 2);  // the view box's aspect
    rasters.push_back(tex);
  }
  EXPECT_NE(rasters[0], rasters[1]);
  EXPECT_EQ(cache.entryCount(), 2u);

  // A scale tween inside one bucket reuses the raster.
  go->transform()->SetLocalScale({2.45f, 2.45f, 1});
  auto img = Frame();
  EXPECT_EQ(cache.entryCount(), 2u);

  // At the large size the 8-unit outline is about 8 / 200 * 196 = 8 px wide, and the fill
  // just inside it has the fill colour.
  auto dark = At(img, {-2.45f + 0.1f, 0});
  auto fill = At(img, {-2.45f + 0.5f, 0});
  EXPECT_LT(dark.r, 80) << dark;
  EXPECT_TRUE(Near(fill, Color(1, 0xd2 / 255.0f, 0x3f / 255.0f), 8)) << fill;
}

// A picture drawn upright at one size frame after frame is copied one to one from a copy of its
// raster at that size, which looks like the scaled raster did and keeps the camera's clip; a
// picture that keeps changing size keeps its raster, and a path keeps at most four copies.
TEST_F(SpriteTest, AnUprightPictureKeptAtOneSizeIsCopiedOneToOne) {
  Camera* cam = AddCamera("Main Camera", kBack);
  auto* ring = GameObject::Create("ring")->AddComponent<SpriteRenderer>();
  ring->sprite = Sprite::LoadSized("render/ring", {2.3f, 1.15f});
  TextureCache& cache = render_->textures();

  const auto first = Frame();  // the raster, scaled, twice
  Frame();
  const size_t entries = cache.entryCount();
  const auto second = Frame();  // the third time at that size: a copy at the drawn size
  EXPECT_EQ(cache.entryCount(), entries + 1);
  const auto third = Frame();
  EXPECT_EQ(cache.entryCount(), entries + 1);
  engine::testing::CompareOptions same;
  same.tolerance = 2;
  same.maxDifferingShare = 0;
  for (const auto* img : {&second, &third}) {
    auto result = engine::testing::CompareImages(*img, first, same);
    EXPECT_TRUE(result.match) << result.message;
  }

  // The copy is made in the middle of a camera's drawing into a render texture: the camera's
  // clip there (its left half, which the ring crosses) still holds for the ring.
  auto target = RenderTexture::Create(width_, height_);
  cam->targetTexture = target;
  cam->rect = {0, 0, 0.5f, 1};
  ring->transform()->SetLocalPosition({1.2f, 0, 0});
  ring->transform()->SetLocalScale({1.5f, 1.5f, 1});
  // Drawn after the ring, as triangles, which only SDL's clip keeps in.
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->positions = {{-1, 0.7f}, {4, 0.7f}};
  line->startWidth = line->endWidth = 0.2f;
  line->sortingOrder = 1;
  Frame();
  Frame();
  const size_t before = cache.entryCount();
  Frame();
  EXPECT_GT(cache.entryCount(), before);
  SDL_Surface* drawn = target->ReadPixels();
  ASSERT_NE(drawn, nullptr);
  int outside = 0;
  for (int y = 0; y < drawn->h; ++y)
    for (int x = drawn->w / 2 + 1; x < drawn->w; ++x)
      outside += static_cast<const uint8_t*>(drawn->pixels)[y * drawn->pitch + x * 4 + 3] != 0;
  SDL_FreeSurface(drawn);
  EXPECT_EQ(outside, 0) << "pixels drawn right of the camera's half";
  cam->targetTexture = nullptr;
  cam->rect = {0, 0, 1, 1};

  const size_t kept = cache.entryCount();
  for (int i = 1; i <= 5; ++i) {
    ring->transform()->SetLocalScale({1.5f + 0.02f * static_cast<float>(i), 1.5f, 1});
    Frame();
  }
  EXPECT_EQ(cache.entryCount(), kept) << "growing, it keeps its raster";
  // Held at three more sizes in turn (one raster bucket), it keeps the four copies drawn last.
  for (float scale : {1.56f, 1.6f, 1.64f}) {
    ring->transform()->SetLocalScale({scale, 1.5f, 1});
    for (int i = 0; i < 3; ++i) Frame();
  }
  EXPECT_EQ(cache.entryCount(), kept + 2);
}

// Drawn at more sizes at once than a path keeps copies of (a brush's dots, sparks), a picture
// soon stops making copies, which it would drop a few frames later, and draws its raster.
TEST_F(SpriteTest, APictureDrawnAtManySizesAtOnceStopsMakingCopies) {
  AddCamera("Main Camera", kBack);
  for (int i = 0; i < 6; ++i) {
    auto* dot = GameObject::Create("dot")->AddComponent<SpriteRenderer>();
    dot->sprite = Sprite::LoadSized("render/ring", {0.5f, 0.25f});
    dot->transform()->SetLocalPosition({-2.5f + static_cast<float>(i), 0, 0});
    dot->transform()->SetLocalScale({1 + 0.1f * static_cast<float>(i), 1, 1});
  }
  TextureCache& cache = render_->textures();
  for (int i = 0; i < 10; ++i) Frame();
  const size_t made = cache.drawnCopyCount();
  EXPECT_GT(made, 0u);
  EXPECT_LE(made, 8u) << "four kept, four dropped";
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(cache.drawnCopyCount(), made);
}

TEST_F(SpriteTest, SizesPivotsAndFlips) {
  AddCamera("Main Camera", kBack);
  Sprite s = Sprite::LoadSized("render/stripes", {2, 1}, {0, 0});
  EXPECT_FLOAT_EQ(s.pixelsPerUnit, 16);
  EXPECT_EQ(s.localBounds(), (Rect{0, 0, 2, 1}));
  s.rect = Rect{16, 0, 16, 16};  // the blue half
  EXPECT_EQ(s.size(), (Vec2{1, 1}));

  auto* go = GameObject::Create("stripes");
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = Sprite::LoadSized("render/stripes", {2, 1});
  auto img = Frame();
  EXPECT_TRUE(Near(At(img, {-0.5f, 0}), kRed));
  EXPECT_TRUE(Near(At(img, {0.5f, 0}), kBlue));
  sr->flipX = true;
  img = Frame();
  EXPECT_TRUE(Near(At(img, {-0.5f, 0}), kBlue));
  EXPECT_TRUE(Near(At(img, {0.5f, 0}), kRed));

  // A sub-rect shows only its part; the tint multiplies and its alpha blends.
  sr->flipX = false;
  sr->sprite.rect = Rect{16, 0, 16, 16};
  sr->color = Color(1, 1, 1, 0.5f);
  img = Frame();
  EXPECT_TRUE(Near(At(img, {0, 0}), Color(0.1f, 0.1f, 0.6f), 4)) << At(img, {0, 0});
  EXPECT_TRUE(Near(At(img, {0.8f, 0}), kBack));
}

TEST_F(SpriteTest, MissingOrBrokenImagesDrawNothing) {
  AddCamera("Main Camera", kBack);
  for (const char* path : {"render/no_such_picture", "render/broken", "../outside", ""}) {
    SCOPED_TRACE(path);
    Sprite s = Sprite::Load(path);
    EXPECT_FALSE(s.valid());
    auto* sr = AddSquare("bad", {0, 0, 0}, 2, kRed);
    sr->sprite = s;
    EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBack));
    EXPECT_EQ(render_->textures().Get(path, 10, 10), nullptr);
    Object::Destroy(sr->gameObject());
  }

  // A transform that has gone bad draws nothing rather than reaching the rasteriser.
  auto* nan = AddSquare("nan", {0, 0, 0}, 2, kRed);
  nan->transform()->SetLocalScale({std::nanf(""), 1, 1});
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBack));
  nan->transform()->SetLocalScale({1, 1, 1});
  nan->sprite.pixelsPerUnit = 0;
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kRed));
}

// Plain pictures drawn big are fills of their colour, tinted and see-through like the picture;
// pictures with any detail are not plain; the fill leaves no texture in the cache.
TEST_F(SpriteTest, PlainPicturesDrawnBigAreFillsOfTheirColour) {
  TextureCache& cache = render_->textures();
  auto white = cache.SolidColor("render/white_square");
  ASSERT_TRUE(white.has_value());
  EXPECT_FLOAT_EQ(white->r, 1);
  EXPECT_FLOAT_EQ(white->a, 1);
  for (const char* picture : {"render/cup", "render/ring", "render/stripes", "render/nothing"})
    EXPECT_FALSE(cache.SolidColor(picture).has_value()) << picture;

  AddCamera("Main Camera", kBlue);
  // 30 units (1200 pixels) across the 200 x 400 frame, its right edge at x = 1.
  AddSquare("mask", {-14, 0, 0}, 30, Color(1, 0, 0, 0.5f));
  auto img = Frame();
  Px half = At(img, {0, 0});
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.b, 127, 2);
  EXPECT_TRUE(Near(At(img, {1.2f, 0}), kBlue));  // beyond its edge
  EXPECT_EQ(cache.entryCount(), 0u);
}

}  // namespace
}  // namespace engine::test
