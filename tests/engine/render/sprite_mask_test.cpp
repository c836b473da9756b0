/*
 * Checks that a disc-shaped mask shows or hides a sprite by its interaction setting. One scene
 * serves all cases: only the setting on the red square changes between frames, and pixels inside
 * and outside the disc are compared with the background.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_mask.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class SpriteMaskTest : public RenderFixture {};

TEST_F(SpriteMaskTest, ShowsSpritesOnlyInsideOrOutsideTheMask) {
  struct Case {
    const char* name;
    SpriteMaskInteraction interaction;
    bool insideRed, outsideRed;
  };
  const Case cases[] = {
      {"no interaction", SpriteMaskInteraction::None, true, true},
      {"visible inside", SpriteMaskInteraction::VisibleInsideMask, true, false},
      {"visible outside", SpriteMaskInteraction::VisibleOutsideMask, false, true},
  };
  AddCamera("Main Camera", kBack);
  auto* maskGo = GameObject::Create("mask");
  // The mask is 2 units wide around (0, 1), well within the 4 unit red square, so red has parts on
  // both sides of its edge.
  maskGo->transform()->SetLocalPosition({0, 1, 0});
  auto* mask = maskGo->AddComponent<SpriteMask>();
  mask->sprite = Sprite::LoadSized("render/disc", {2, 2});
  auto* red = AddSquare("red", {0, 0, 0}, 4, kRed);
  auto* green = AddSquare("unmasked", {0, -1.5f, 0}, 0.5f, kGreen);  // drawn over, never masked
  green->sortingOrder = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    red->maskInteraction = c.interaction;
    auto img = Frame();
    EXPECT_TRUE(Near(At(img, {0, 1}), c.insideRed ? kRed : kBack)) << At(img, {0, 1});
    EXPECT_TRUE(Near(At(img, {0.6f, 1.6f}), c.insideRed ? kRed : kBack));   // inside the disc
    // This point is within the mask's 2 x 2 box but about 1.27 units from its centre, so it tells
    // a disc from a plain rectangle.
    EXPECT_TRUE(Near(At(img, {0.9f, 1.9f}), c.outsideRed ? kRed : kBack));  // corner outside it
    EXPECT_TRUE(Near(At(img, {0, -1}), c.outsideRed ? kRed : kBack));
    EXPECT_TRUE(Near(At(img, {0, -1.5f}), kGreen));
  }

  // A see-through sprite keeps its alpha through the mask.
  red->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  red->color = Color(1, 0, 0, 0.5f);
  // Half red over the 0.2 grey gives 0.5 + 0.1 = 0.6 in red and 0.1 in the others.
  EXPECT_TRUE(Near(At(Frame(), {0, 1}), Color(0.6f, 0.1f, 0.1f), 4)) << At(Frame(), {0, 1});

  // Without a mask in view, nothing is inside one.
  maskGo->SetActive(false);
  EXPECT_TRUE(Near(At(Frame(), {0, 1}), kBack));
}

}  // namespace
}  // namespace engine::test
