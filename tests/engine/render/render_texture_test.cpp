#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class RenderTextureTest : public RenderFixture {};

TEST_F(RenderTextureTest, CameraDrawsIntoItAndASpriteShowsItTheSameFrame) {
  // The texture camera has the lower depth number only by accident of creation; texture
  // cameras must draw first whatever their depth, so the screen shows this frame's picture.
  Camera* main = AddCamera("Main Camera", kBack);
  main->depth = -5;
  main->cullingMask = 1u << 0;
  Camera* rtCam = AddCamera("Texture Camera", kBlue, false);
  rtCam->depth = 10;
  rtCam->cullingMask = 1u << 8;
  auto rt = RenderTexture::Create(64, 64);
  rtCam->targetTexture = rt;
  rtCam->orthographicSize = 1;
  auto* sq = AddSquare("inside", {0.5f, 0, 0}, 1, kRed);  // right half of the texture
  sq->gameObject()->SetLayer(8);

  auto* viewGo = GameObject::Create("view");
  auto* view = viewGo->AddComponent<SpriteRenderer>();
  view->sprite = Sprite::FromTexture(rt->texture(), 32);  // 2 x 2 units on screen
  ASSERT_TRUE(view->sprite.valid());

  auto img = Frame();
  SDL_Surface* s = rt->ReadPixels();
  ASSERT_NE(s, nullptr);
  auto rtPx = [&](int x, int y) { return static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4; };
  EXPECT_EQ(rtPx(48, 32)[0], 255);  // red square
  EXPECT_EQ(rtPx(10, 32)[2], 255);  // blue clear
  SDL_FreeSurface(s);
  EXPECT_TRUE(Near(At(img, {0.5f, 0}), kRed)) << At(img, {0.5f, 0});
  EXPECT_TRUE(Near(At(img, {-0.5f, 0}), kBlue));
  EXPECT_TRUE(Near(At(img, {0, 1.5f}), kBack));

  sq->color = kGreen;
  img = Frame();
  EXPECT_TRUE(Near(At(img, {0.5f, 0}), kGreen)) << "a frame behind";
}

TEST_F(RenderTextureTest, OutlivesItsRenderer) {
  auto tiny = RenderTexture::Create(0, -3);
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_EQ(tiny->height(), 1);

  // Textures held past the renderer that made them are emptied with it, not freed twice.
  auto rt = RenderTexture::Create(16, 16);
  std::shared_ptr<Texture> held = rt->texture();
  ASSERT_TRUE(rt->IsCreated());
  Sprite sprite = Sprite::FromTexture(held);
  app_.reset();
  EXPECT_EQ(held->sdl(), nullptr);
  EXPECT_FALSE(rt->IsCreated());
  EXPECT_EQ(rt->texture(), nullptr);  // no render module now
  EXPECT_EQ(rt->ReadPixels(), nullptr);

  // A new renderer makes it again; the old sprite draws nothing.
  SetUp();
  AddCamera("Main Camera", kBack);
  EXPECT_NE(rt->texture(), nullptr);
  auto* sr = GameObject::Create("old")->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->color = kRed;
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kBack));
}

}  // namespace
}  // namespace engine::test
