// The in-level screen on the portrait shapes of phones, from 9:16 to 9:21 and the 3:4 of
// tablets, as a first launch shows it: the pause button, the title, the dots and the task panel
// stay on screen and apart, and the task line fits its panel. DOODLEWIT_WRITE_SCREENSHOTS=1
// writes what each shape looks like to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_menu.h"
#include "shell_test_support.h"

namespace {

using engine::Rect;
using engine::testing::UiHarness;
using shelltest::ShellTest;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
         inner.yMax() <= outer.yMax();
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
         " x " + std::to_string(r.height) + ")";
}

TEST_F(ShellTest, InLevelScreenFitsEveryPortraitShape) {
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  const bool keep = write && std::string(write) == "1";
  struct Case {
    int width, height;
  } cases[] = {{540, 960}, {444, 960}, {411, 960}, {720, 960}};
  for (const auto& c : cases) {
    const std::string shape = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(shape);
    TearDown();
    engine::testing::TestAppOptions o;
    o.width = c.width;
    o.height = c.height;
    t = std::make_unique<engine::testing::TestApp>(o);
    Open();
    ASSERT_TRUE(StepPastLoading());
    t->StepSeconds(1.0);  // the first level's picture has faded in
    GameMenu* menu = GameMenu::I();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->BgDescription->activeInHierarchy());

    const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
    const Rect pause = UiHarness::ScreenRect(menu->ButtonPause->gameObject());
    const Rect title = UiHarness::ScreenRect(menu->TextLevelName->gameObject());
    const Rect panel = UiHarness::ScreenRect(menu->BgDescription.get());
    Rect dots = UiHarness::ScreenRect(menu->Dot.front()->gameObject());
    const Rect last = UiHarness::ScreenRect(menu->Dot.back()->gameObject());
    dots = {dots.x, std::min(dots.y, last.y), last.xMax() - dots.x,
            std::max(dots.yMax(), last.yMax()) - std::min(dots.y, last.y)};
    for (const auto& [what, r] : {std::pair{"pause", pause}, std::pair{"title", title},
                                  std::pair{"dots", dots}, std::pair{"panel", panel}})
      EXPECT_TRUE(Inside(r, screen)) << what << " " << Describe(r);
    EXPECT_FALSE(Overlap(pause, title)) << Describe(pause) << " " << Describe(title);
    EXPECT_FALSE(Overlap(pause, dots)) << Describe(pause) << " " << Describe(dots);
    EXPECT_FALSE(Overlap(pause, panel)) << Describe(pause) << " " << Describe(panel);
    EXPECT_FALSE(Overlap(title, panel)) << Describe(title) << " " << Describe(panel);
    EXPECT_FALSE(Overlap(dots, panel)) << Describe(dots) << " " << Describe(panel);

    // The task line and the title fit their rectangles whole.
    for (const engine::ui::Text* text :
         {menu->TextDescription.get(), menu->TextLevelName->GetComponent<engine::ui::Text>()}) {
      ASSERT_NE(text, nullptr);
      const auto& layout = text->Layout();
      engine::ui::RectTransform* rt = engine::ui::RectOf(text);
      EXPECT_TRUE(layout.fits) << text->text();
      EXPECT_LE(layout.extent.x, rt->rect().width + 0.5f) << text->text();
      EXPECT_LE(layout.extent.y, rt->rect().height + 0.5f) << text->text();
    }
    // The canvas's fitting keeps the view the levels are made for at every shape.
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 5.0f);

    if (keep) {
      auto* render = t->app().GetModule<engine::RenderModule>();
      ASSERT_NE(render, nullptr);
      t->Step();
      EXPECT_TRUE(render->SaveScreenshot(std::filesystem::path(DOODLEWIT_SOURCE_DIR) /
                                         ("docs/screenshots/level_screen_" + shape + ".png")));
    }
  }
}

}  // namespace
