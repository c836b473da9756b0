/*
 * Runs position, alpha and fill tweens side by side on one node and steps a headless app by hand
 * at 0.1 s a frame, so that each value can be worked out, with game time first stopped and then
 * running.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/motion/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

namespace Tweens = engine::Tweens;
using engine::Ease;

TEST(UiTweens, AnchoredWalkBySpeedFadesAndFill) {
  engine::App app{engine::AppConfig{.headless = true, .fixedStepUs = 100000}};
  auto* go = engine::GameObject::Create<engine::ui::RectTransform>("node");
  auto* rt = static_cast<engine::ui::RectTransform*>(go->transform());
  rt->SetAnchoredPosition({100, 50});
  // A floor walk: 200 units a second to a target 150 to the right takes 0.75 s.
  auto walk = Tweens::AnchorPos(rt, {250, 50}, 200).SetSpeedBased().SetEase(Ease::Linear);
  auto* image = go->AddComponent<engine::ui::Image>();
  image->SetColor({1, 0.5f, 0, 1});
  Tweens::Fade(image, 0, 0.4f).SetEase(Ease::Linear);
  Tweens::FillAmount(image, 0.5f, 0.2f).SetEase(Ease::Linear);
  auto* group = go->AddComponent<engine::ui::CanvasGroup>();
  Tweens::Fade(group, 0, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::SetTimeScale(0);
  app.Step();
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
  EXPECT_NEAR(group->alpha(), 0.9f, 1e-5);  // real time goes on
  engine::Time::SetTimeScale(1);
  app.Step();
  // Only the second step counted for the walk: 200 * 0.1 s = 20 units. The image alpha went 0.1 /
  // 0.4 of its way, the fill 0.1 / 0.2 of the way from 1 to 0.5.
  EXPECT_NEAR(rt->anchoredPosition().x, 120, 1e-3);
  EXPECT_NEAR(image->color().a, 0.75f, 1e-5);
  EXPECT_EQ(image->color().g, 0.5f);
  EXPECT_NEAR(image->fillAmount(), 0.75f, 1e-5);
  // Makes 0.8 s of scaled time, just past the 0.75 s walk.
  app.StepFrames(7);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 250);
  EXPECT_NEAR(walk.Duration(), 0.75f, 1e-6);
  EXPECT_FALSE(walk.IsActive());
  EXPECT_EQ(Tweens::Kill(image), 0);  // all done
}

}  // namespace
