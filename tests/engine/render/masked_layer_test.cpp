#include "engine/render/masked_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/sprite_mask.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

TEST(MaskedLayerBoxes, OverlappingBoxesMergeUntilNoPixelIsInTwo) {
  struct Case {
    const char* name;
    std::vector<PixelBox> in;
    size_t boxesOut;
  };
  const Case cases[] = {
      {"empty ones dropped", {{0, 0, 0, 5}, {3, 3, 2, 9}}, 0},
      {"apart", {{0, 0, 4, 4}, {10, 0, 14, 4}}, 2},
      {"edges touching share no pixel", {{0, 0, 4, 4}, {4, 0, 8, 4}}, 2},
      {"overlapping", {{0, 0, 6, 6}, {4, 4, 10, 10}}, 1},
      // The box around the first two reaches the third, which touched neither of them.
      {"a merge reaches a third", {{0, 0, 4, 4}, {6, 6, 10, 10}, {0, 7, 2, 12}, {3, 2, 7, 7}}, 1},
      {"one inside another", {{2, 2, 3, 3}, {0, 0, 9, 9}, {20, 20, 21, 21}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PixelBox> out = MergeOverlapping(c.in);
    EXPECT_EQ(out.size(), c.boxesOut);
    // Every input pixel lies in exactly one output box.
    for (const PixelBox& b : c.in)
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
          int holders = 0;
          for (const PixelBox& o : out) holders += x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1;
          ASSERT_EQ(holders, 1) << x << "," << y;
        }
  }
}

TEST(MaskedLayerBoxes, CoveringBoxHoldsEveryPixelTheRectangleTouches) {
  EXPECT_EQ(CoveringBox({1.5f, 2.0f, 3.0f, 0.25f}, 0), (PixelBox{1, 2, 5, 3}));
  EXPECT_EQ(CoveringBox({-1.5f, 2.0f, 1.0f, 1.0f}, 2), (PixelBox{-4, 0, 2, 5}));
  EXPECT_TRUE(CoveringBox({0, 0, std::numeric_limits<float>::infinity(), 1}, 0).empty());
  EXPECT_EQ(Intersect(PixelBox{0, 0, 10, 10}, PixelBox{5, -5, 20, 3}), (PixelBox{5, 0, 10, 3}));
  EXPECT_TRUE(Intersect(PixelBox{0, 0, 4, 4}, PixelBox{4, 0, 8, 4}).empty());
}

class MaskedLayerTest : public RenderFixture {
 protected:
  // A frame once the pictures kept at one size are drawn from their copies at that size, so
  // that frames compared pixel by pixel draw them alike.
  engine::testing::Image Settled() {
    for (int i = 0; i < 4; ++i) Frame();
    return Frame();
  }
};

// The masked view is handled only in the masks' boxes: every pixel of the frame must still be
// what the run shows plainly where a mask covers it and what lies behind elsewhere, with
// overlapping masks, a mask apart, one partly off the frame, and see-through content.
TEST_F(MaskedLayerTest, ShowsTheRunExactlyWhereTheMasksCoverIt) {
  AddCamera("Main Camera", kBack);
  std::vector<SpriteRenderer*> run = {
      AddSquare("red", {-0.4f, 0.8f, 0}, 2.2f, kRed),
      AddSquare("green", {0.6f, 1.4f, 0}, 1.4f, Color(0, 1, 0, 0.5f)),
      AddSquare("blue", {0.5f, -2.0f, 0}, 1.6f, kBlue),
  };
  for (size_t i = 0; i < run.size(); ++i) run[i]->sortingOrder = static_cast<int>(i);
  struct Place {
    Vec3 at;
    float size;
  };
  const Place places[] = {
      {{-0.5f, 0.9f, 0}, 1.3f},   // over red and green
      {{0.3f, 1.3f, 0}, 1.1f},    // overlapping the first
      {{0.8f, -2.2f, 0}, 1.2f},   // apart, over blue
      {{-2.5f, -1.0f, 0}, 1.5f},  // partly off the frame's left, over nothing
  };
  std::vector<GameObject*> masks;
  for (const Place& p : places) {
    GameObject* go = GameObject::Create("mask");
    go->transform()->SetLocalPosition(p.at);
    go->AddComponent<SpriteMask>()->sprite = Sprite::LoadSized("render/disc", {p.size, p.size});
    masks.push_back(go);
  }

  auto frameWith = [&](SpriteMaskInteraction interaction, bool shown) {
    for (SpriteRenderer* r : run) {
      r->maskInteraction = interaction;
      r->gameObject()->SetActive(shown);
    }
    return Settled();
  };
  const auto masked = frameWith(SpriteMaskInteraction::VisibleInsideMask, true);
  const auto plain = frameWith(SpriteMaskInteraction::None, true);
  const auto behind = frameWith(SpriteMaskInteraction::None, false);
  // Where the masks cover: their sprites drawn white on black give each pixel's coverage.
  Camera::main()->backgroundColor = Color(0, 0, 0, 1);
  std::vector<SpriteRenderer*> shapes;
  for (GameObject* m : masks) {
    auto* shape = GameObject::Create("shape")->AddComponent<SpriteRenderer>();
    shape->transform()->SetLocalPosition(m->transform()->position());
    shape->sprite = m->GetComponent<SpriteMask>()->sprite;
    shape->sortingOrder = 10;
    shapes.push_back(shape);
    m->SetActive(false);
  }
  const auto coverage = Settled();

  const int cutoff = static_cast<int>(std::lround(0.2f * 255));
  int inside = 0, outside = 0;
  for (int y = 0; y < masked.height; ++y)
    for (int x = 0; x < masked.width; ++x) {
      const int cover = coverage.Pixel(x, y)[0];
      if (std::abs(cover - cutoff) <= 2) continue;  // the shape's own rounding decides
      const uint8_t* got = masked.Pixel(x, y);
      const uint8_t* want = cover > cutoff ? plain.Pixel(x, y) : behind.Pixel(x, y);
      // Inside, the layer's colour goes through premultiplied alpha and back.
      const int tolerance = cover > cutoff ? 2 : 0;
      (cover > cutoff ? inside : outside) += 1;
      for (int k = 0; k < 3; ++k)
        ASSERT_LE(std::abs(got[k] - want[k]), tolerance)
            << "pixel " << x << "," << y << " channel " << k << " coverage " << cover;
    }
  EXPECT_GT(inside, 1000);
  EXPECT_GT(outside, 1000);
}

}  // namespace
}  // namespace engine::test
