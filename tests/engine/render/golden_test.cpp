#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class GoldenTest : public RenderFixture {
 protected:
  GoldenTest() : RenderFixture(270, 480) {}
};

// A small fixed scene: SVG sprites (rotated, tinted, see-through, flipped), a textured hint
// line and a caption drawn with SDL_ttf, compared with the committed reference.
TEST_F(GoldenTest, SceneMatchesTheReference) {
  AddCamera("Main Camera", Color(0.55f, 0.8f, 0.95f));

  auto* cup = GameObject::Create("cup")->AddComponent<SpriteRenderer>();
  cup->sprite = Sprite::LoadSized("render/cup", {3, 3});
  cup->transform()->SetLocalPosition({0, 0.3f, 0});

  auto* ring = GameObject::Create("ring")->AddComponent<SpriteRenderer>();
  ring->sprite = Sprite::Load("render/ring", 200);
  ring->transform()->SetLocalPosition({-1.2f, -2.6f, 0});
  ring->transform()->SetLocalRotation(-20);
  ring->flipX = true;

  auto* disc = GameObject::Create("disc")->AddComponent<SpriteRenderer>();
  disc->sprite = Sprite::LoadSized("render/disc", {1.4f, 1.4f});
  disc->color = Color(0.95f, 0.3f, 0.5f, 0.6f);
  disc->transform()->SetLocalPosition({1.2f, -2.4f, 0});
  disc->sortingOrder = 2;

  auto* hint = GameObject::Create("hint")->AddComponent<LineRenderer>();
  hint->positions = {{1.3f, 1.1f}, {1.9f, 1.0f}, {2.0f, 0.2f}, {1.2f, -0.4f}};
  hint->startWidth = hint->endWidth = 0.12f;
  hint->texture = Sprite::Load("render/stripes");
  hint->textureScale = {6, 1};
  hint->sortingOrder = 3;

  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 22);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Draw the handle", SDL_Color{43, 45, 66, 255});
  ASSERT_NE(text, nullptr);
  auto caption = Texture::FromSurface(render_->renderer(), text);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  Subscription overlay = render_->AddOverlay(0, [&](RenderContext& ctx) {
    float x = (270 - static_cast<float>(caption->width())) / 2, y = 40;
    Vec2 s = caption->size();
    ctx.DrawQuad(caption.get(),
                 {Vec2{x, y}, Vec2{x + s.x, y}, Vec2{x + s.x, y + s.y}, Vec2{x, y + s.y}},
                 Color::White());
  });

  auto img = Frame();
  auto result = engine::testing::MatchGolden(
      img, std::filesystem::path(DOODLEWIT_TEST_FIXTURES) / "render/golden_scene.png", {8, 0.005},
      std::filesystem::path(DOODLEWIT_BINARY_DIR) / "golden_scene");
  EXPECT_TRUE(result.match) << result.message;
  overlay.Disconnect();
  caption.reset();
  TTF_Quit();
}

// Huge pictures mostly off the frame, see-through, one upright and one turned and mirrored:
// only the part that shows is copied, and it must look as the whole picture drawn and clipped
// looked (the reference was made that way). The upright one comes out pixel for pixel; the
// turned one differs in a few edge pixels (SDL turns the part about its own centre).
TEST_F(GoldenTest, HugeMostlyOffscreenSpritesMatchTheReference) {
  AddCamera("Main Camera", Color(0.55f, 0.8f, 0.95f));
  // 40 units wide (1920 pixels), placed so the frame shows the lower left of its cup.
  auto* cup = GameObject::Create("cup")->AddComponent<SpriteRenderer>();
  cup->sprite = Sprite::LoadSized("render/cup", {40, 40});
  cup->color = Color(1, 1, 1, 0.5f);
  cup->transform()->SetLocalPosition({10.6f, 10.2f, 0});
  auto* ring = GameObject::Create("ring")->AddComponent<SpriteRenderer>();
  ring->sprite = Sprite::LoadSized("render/ring", {36, 18});
  ring->color = Color(1, 1, 1, 0.5f);
  ring->flipX = true;
  ring->transform()->SetLocalPosition({-13, -3, 0});
  ring->transform()->SetLocalRotation(25);
  ring->sortingOrder = 1;

  auto img = Frame();
  auto result = engine::testing::MatchGolden(
      img, std::filesystem::path(DOODLEWIT_TEST_FIXTURES) / "render/golden_huge_offscreen.png",
      {0, 0.001}, std::filesystem::path(DOODLEWIT_BINARY_DIR) / "golden_huge_offscreen");
  EXPECT_TRUE(result.match) << result.message;
}

TEST(ImageCompareTest, ToleranceShareAndSize) {
  engine::testing::Image a;
  a.width = 10;
  a.height = 10;
  a.rgba.assign(400, 100);
  auto b = a;
  EXPECT_TRUE(engine::testing::CompareImages(a, b).match);
  b.rgba[0] = 108;  // within the tolerance
  EXPECT_TRUE(engine::testing::CompareImages(a, b).match);
  b.rgba[0] = 109;  // one pixel of a hundred beyond it
  auto r = engine::testing::CompareImages(a, b, {8, 0.01});
  EXPECT_TRUE(r.match);
  EXPECT_EQ(r.differing, 1);
  auto dir = TempDir("compare");
  r = engine::testing::CompareImages(a, b, {8, 0.005}, dir / "case");
  EXPECT_FALSE(r.match);
  EXPECT_TRUE(std::filesystem::exists(dir / "case.diff.png"));
  auto c = a;
  c.width = 20;
  c.height = 5;
  EXPECT_FALSE(engine::testing::CompareImages(a, c).match);
}

}  // namespace
}  // namespace engine::test
