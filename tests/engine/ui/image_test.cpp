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

}  // namespace
}  // namespace engine::ui
