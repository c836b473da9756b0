#include <gtest/gtest.h>

#include "engine/ui/image.h"

namespace engine::ui {
namespace {

TEST(Image, FillAmountCoversTheRightPart) {
  const Rect square{-50, -50, 100, 100};
  struct Case {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;  // share of the square
    std::vector<Vec2> inside, outside;
  } cases[] = {
      {"horizontal from the left",
       FillMethod::Horizontal,
       0,
       true,
       0.3f,
       0.3f,
       {{-40, 0}},
       {{-10, 0}}},
      {"horizontal from the right",
       FillMethod::Horizontal,
       1,
       true,
       0.3f,
       0.3f,
       {{40, 0}},
       {{10, 0}}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {{0, 40}}, {{0, 20}}},
      {"radial from the bottom, clockwise, an eighth",
       FillMethod::Radial360,
       0,
       true,
       0.125f,
       0.125f,
       {{-20, -45}},
       {{20, -45}, {-45, -20}}},
      {"radial from the top, clockwise, a quarter",
       FillMethod::Radial360,
       2,
       true,
       0.25f,
       0.25f,
       {{30, 30}},
       {{-30, 30}, {30, -30}}},
      {"radial from the top, anticlockwise, three quarters",
       FillMethod::Radial360,
       2,
       false,
       0.75f,
       0.75f,
       {{-30, 30}, {-30, -30}, {30, -30}},
       {{30, 30}}},
      {"radial, empty", FillMethod::Radial360, 0, true, 0, 0, {}, {{0, -40}}},
      {"radial, full", FillMethod::Radial360, 0, true, 1, 1, {{45, 45}, {-45, -45}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillSettings fill;
    fill.type = ImageType::Filled;
    fill.method = c.method;
    fill.origin = c.origin;
    fill.clockwise = c.clockwise;
    fill.amount = c.amount;
    UiMesh mesh;
    BuildImageMesh(square, 0, {0.5f, 0.5f}, fill, {0, 0, 1, 1}, Color::White(), mesh);
    EXPECT_NEAR(mesh.Area(), c.area * 100 * 100, 1.0f);
    for (Vec2 p : c.inside) EXPECT_TRUE(mesh.Contains(p)) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_FALSE(mesh.Contains(p)) << p.x << "," << p.y;
  }
}

TEST(Image, PreserveAspectFitsInsideByThePivot) {
  FillSettings fill;
  fill.preserveAspect = true;
  UiMesh mesh;
  // A 2:1 picture in a 100 x 100 rectangle with its pivot at the bottom: 100 x 50 at the bottom.
  BuildImageMesh({0, 0, 100, 100}, 2.0f, {0.5f, 0}, fill, {0, 0, 1, 1}, Color::White(), mesh);
  EXPECT_NEAR(mesh.Area(), 5000, 1e-2);
  EXPECT_TRUE(mesh.Contains({50, 25}));
  EXPECT_FALSE(mesh.Contains({50, 75}));
}

TEST(Image, SlicedCornersKeepTheirSize) {
  // A 512 x 384 panel whose rounded corners take 64 units on every side.
  const Vec2 native{512, 384};
  const SliceBorder border{64, 64, 64, 64};
  struct Case {
    const char* what;
    Rect r;
    Vec2 corner;  // the bottom-left corner's size on screen
    int quads;
  } cases[] = {
      {"a wide, low panel", {0, 0, 920, 160}, {64, 64}, 9},
      {"a tall, narrow panel", {-50, 10, 200, 700}, {64, 64}, 9},
      // Narrower than its two borders: they shrink in proportion; no middle column is left.
      {"narrower than its borders", {0, 0, 100, 300}, {50, 64}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UiMesh mesh;
    BuildSlicedMesh(c.r, native, border, Color::White(), mesh);
    EXPECT_EQ(static_cast<int>(mesh.vertices.size()), c.quads * 4);
    EXPECT_NEAR(mesh.Area(), c.r.width * c.r.height, 1.0f);
    EXPECT_TRUE(mesh.quadsOnly);
    // The bottom-left corner (the first part) ends, at its inner point, at the border's share of
    // the image.
    const Vec2 inner{c.r.x + c.corner.x, c.r.y + c.corner.y};
    bool found = false;
    for (size_t k = 0; k < 4 && k < mesh.vertices.size(); ++k)
      if (const UiVertex& v = mesh.vertices[k]; Vec2::Distance(v.position, inner) < 1e-3f) {
        found = true;
        EXPECT_NEAR(v.uv.x, 64.0f / 512, 1e-5f);
        EXPECT_NEAR(v.uv.y, 64.0f / 384, 1e-5f);
      }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace engine::ui
