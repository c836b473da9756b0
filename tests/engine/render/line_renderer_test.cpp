/*
 * Checks a line renderer both by the numbers it reports and by the pixels it leaves in a frame.
 * AddLine builds a line with one width and one colour, and each test then changes fields on it and
 * measures again. The pixel tests need a camera first and sample the frame at world positions.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class LineRendererTest : public RenderFixture {
 protected:
  LineRenderer* AddLine(std::vector<Vec3> points, float width, Color color) {
    auto* go = GameObject::Create("line");
    auto* lr = go->AddComponent<LineRenderer>();
    lr->positions = std::move(points);
    lr->startWidth = lr->endWidth = width;
    lr->startColor = lr->endColor = color;
    return lr;
  }
};

TEST_F(LineRendererTest, BoundsAndLength) {
  struct Case {
    const char* name;
    std::vector<Vec3> points;
    float width;
    bool worldSpace;
    bool loop;
    Rect bounds;
    float length;
  };
  // Bounds are padded by half the width: 0.2 adds 0.1 on either side, so points spanning 3 by 4
  // give 3.2 by 4.2. Closing the loop adds a side of 5 to 3 + 4. In local space x 0..1 is doubled
  // and moved by (1, 2), giving 1..3 at y 2.
  const Case cases[] = {
      {"open line", {{0, 0}, {3, 0}, {3, 4}}, 0.2f, true, false, {-0.1f, -0.1f, 3.2f, 4.2f}, 7},
      {"loop adds the closing side",
       {{0, 0}, {3, 0}, {3, 4}},
       0.2f,
       true,
       true,
       {-0.1f, -0.1f, 3.2f, 4.2f},
       12},
      {"local space follows the transform", {{0, 0}, {1, 0}}, 0, false, false, {1, 2, 2, 0}, 2},
      {"single point", {{1, 1}}, 0.5f, true, false, {0.75f, 0.75f, 0.5f, 0.5f}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* lr = AddLine(c.points, c.width, kGreen);
    lr->useWorldSpace = c.worldSpace;
    lr->loop = c.loop;
    // Set for every case, so the world-space ones also check that the transform does not affect
    // them.
    lr->transform()->SetLocalPosition({1, 2, 0});
    lr->transform()->SetLocalScale({2, 2, 1});
    Rect b = lr->bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-4);
    EXPECT_NEAR(b.y, c.bounds.y, 1e-4);
    EXPECT_NEAR(b.width, c.bounds.width, 1e-4);
    EXPECT_NEAR(b.height, c.bounds.height, 1e-4);
    EXPECT_NEAR(lr->Length(), c.length, 1e-4);
    Object::Destroy(lr->gameObject());
  }
}

TEST_F(LineRendererTest, DrawsItsWidthAndClosesLoops) {
  AddCamera("Main Camera", kBack);
  // Half the width is 0.25, so y 0.2 lies on the line and 0.4 beside it. The closing side from (2,
  // 3) to (-2, 0) passes through (0, 1.5).
  auto* lr = AddLine({{-2, 0}, {2, 0}, {2, 3}}, 0.5f, kGreen);
  auto img = Frame();
  EXPECT_TRUE(Near(At(img, {0, 0}), kGreen));
  EXPECT_TRUE(Near(At(img, {0, 0.2f}), kGreen));
  EXPECT_TRUE(Near(At(img, {0, 0.4f}), kBack));
  EXPECT_TRUE(Near(At(img, {2, 1.5f}), kGreen));
  EXPECT_TRUE(Near(At(img, {0, 1.5f}), kBack));  // on the closing side, not drawn yet
  // Beyond the end of both segments' own strips, so only a join can paint it.
  EXPECT_TRUE(Near(At(img, {2.2f, -0.2f}), kGreen)) << "the corner is joined";
  lr->loop = true;
  img = Frame();
  EXPECT_TRUE(Near(At(img, {0, 1.5f}), kGreen));

  // Colour runs from start to end.
  lr->loop = false;
  lr->startColor = kRed;
  lr->endColor = kBlue;
  img = Frame();
  EXPECT_TRUE(Near(At(img, {-1.95f, 0}), kRed, 12)) << At(img, {-1.95f, 0});
  EXPECT_TRUE(Near(At(img, {2, 2.95f}), kBlue, 12)) << At(img, {2, 2.95f});
}

TEST_F(LineRendererTest, TextureRepeatsAlongTheLine) {
  // stripes.svg is red on its left half and blue on its right: each copy reads red then blue.
  struct Case {
    const char* name;
    LineTextureMode mode;
    Vec2 scale, offset;
    std::vector<std::pair<float, bool>> samples;  // x on the line, red?
  };
  // With two copies over x -2..2 and an offset of 0.5, x -1.75 reads at 0.125 + 0.5 = 0.625 of a
  // copy, which is blue; x -0.75 reads at 1.125, which wraps round to red.
  const Case cases[] = {
      {"stretch once",
       LineTextureMode::Stretch,
       {1, 1},
       {0, 0},
       {{-1.5f, true}, {-0.2f, true}, {0.2f, false}, {1.5f, false}}},
      {"stretch twice",
       LineTextureMode::Stretch,
       {2, 1},
       {0, 0},
       {{-1.5f, true}, {-0.5f, false}, {0.5f, true}, {1.5f, false}}},
      {"stretch twice, half a copy on",
       LineTextureMode::Stretch,
       {2, 1},
       {0.5f, 0},
       {{-1.75f, false}, {-0.75f, true}, {0.25f, false}}},
      {"tile: a copy per unit",
       LineTextureMode::Tile,
       {1, 1},
       {0, 0},
       {{-1.75f, true}, {-1.25f, false}, {0.25f, true}, {0.75f, false}}},
  };
  AddCamera("Main Camera", kBack);
  auto* lr = AddLine({{-2, 0}, {2, 0}}, 0.5f, Color::White());
  lr->texture = Sprite::Load("render/stripes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lr->textureMode = c.mode;
    lr->textureScale = c.scale;
    lr->textureOffset = c.offset;
    auto img = Frame();
    for (auto [x, red] : c.samples)
      EXPECT_TRUE(Near(At(img, {x, 0}), red ? kRed : kBlue)) << "x " << x << " " << At(img, {x, 0});
  }
}

}  // namespace
}  // namespace engine::test
