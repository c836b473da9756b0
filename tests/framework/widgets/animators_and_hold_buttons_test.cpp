#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/widgets/hold_to_scale_button.h"
#include "framework/widgets/hold_to_trigger_button.h"
#include "framework/widgets/zf_engine_animator.h"
#include "framework/widgets/zf_skeleton_auto_anim.h"
#include "tests/framework/widgets/widget_fixtures.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;

class WidgetLayoutTest : public ::testing::Test {
 protected:
  WidgetLayoutTest() : app(test::FixtureOptions()), ui(app.app()) {}
  GameObject* Load(const char* layout) {
    GameObject* root = test::LoadLayout(layout);
    app.Step();
    return root;
  }
  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
};

// Animated.json: "Popup" with the animator of ui/Animations/Pop ("Idle" by default, "Show"
// 0.25 s, "Hide" 0.2 s) and its wrapper; "Plain", a bare wrapper; "Hero", a list of skeleton
// animations.
using AnimatorWrapperTest = WidgetLayoutTest;

TEST_F(AnimatorWrapperTest, TheEngineWrapperPlaysStatesByNameWithOrWithoutARestart) {
  ASSERT_NE(Load("widgets/Animated"), nullptr);
  auto* anim = ui.Find<ZFEngineAnimator>("Animated/Popup");
  ASSERT_TRUE(anim && anim->mAnimator);
  EXPECT_FLOAT_EQ(anim->GetAnimDuration("Hide"), 0.2f);
  EXPECT_FLOAT_EQ(anim->GetAnimDuration("Missing"), -1);

  anim->Play("Show", false, true);
  app.StepSeconds(0.125);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.05f);
  EXPECT_TRUE(anim->mAnimator->GetCurrentAnimatorStateInfo().IsName("Show"));
  anim->Play("Show", false, false);  // already playing: goes on
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.05f);
  anim->Play(engine::StringHash32Signed("Show"), false, true);  // forced: from its start
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(ui.Find("Animated/Popup")->transform()->localScale().x, 1);

  anim->SetPlaySpeed(2);
  EXPECT_FLOAT_EQ(anim->mAnimator->speed, 2);
  anim->SetStatus(false);
  EXPECT_FALSE(anim->mAnimator->enabled());
  EXPECT_FALSE(anim->status());
}

TEST_F(AnimatorWrapperTest, TheBaseAndAWrapperWithoutAnAnimatorKnowNothingAndPlayNothing) {
  ASSERT_NE(Load("widgets/Animated"), nullptr);
  auto* plain = ui.Find<ZFBaseAnimator>("Animated/Plain");
  auto* lone = ui.Find("Animated/Plain")->AddComponent<ZFEngineAnimator>();
  for (ZFBaseAnimator* a : {plain, static_cast<ZFBaseAnimator*>(lone)}) {
    ASSERT_NE(a, nullptr);
    a->Play("Show", true, true);
    a->Play(3, false, false);
    a->SetTimeScale(0);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0);
    EXPECT_FLOAT_EQ(a->GetAnimDuration("Show"), -1);
  }
  EXPECT_FALSE(lone->status());
}

TEST_F(AnimatorWrapperTest, TheSkeletonListComesFromTheLayout) {
  ASSERT_NE(Load("widgets/Animated"), nullptr);
  auto* hero = ui.Find<ZFSkeletonAutoAnim>("Animated/Hero");
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->AnimFlowData.size(), 2u);
  EXPECT_EQ(hero->AnimFlowData[0].name, "wave");
  EXPECT_FALSE(hero->AnimFlowData[0].loop);
  EXPECT_FLOAT_EQ(hero->AnimFlowData[0].duration, 1.5f);
  EXPECT_TRUE(hero->AnimFlowData[1].loop);

  auto bad = engine::ui::LayoutFile::FromJson(
      engine::json::Json::parse(R"({"root": {"name": "H", "components": [
          {"component": "ZFSkeletonAutoAnim", "AnimFlowData": [{"name": 3}]}]}})"),
      "test/BadFlow");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->Instantiate(nullptr), nullptr);
  EXPECT_TRUE(app.log().Contains("AnimFlowData should be an array"));
}

// HoldButtons.json: "Big" (scales to 1.2 while held), "Off" (not interactable), "Repeat"
// (repeats every 0.15 s) and "Link", a label with an https link and a mailto link.
class HoldButtonTest : public WidgetLayoutTest {
 protected:
  void SetUp() override { ASSERT_NE(Load("widgets/HoldButtons"), nullptr); }
  Vec2 Centre(const char* path) { return engine::testing::UiHarness::ScreenCenter(path); }
  float ScaleOf(const char* path) { return ui.Find(path)->transform()->localScale().x; }
  // The screen point at the middle of the link `id` in the label.
  Vec2 LinkPoint(const std::string& id) {
    auto* text = ui.Find<engine::ui::Text>("HoldButtons/Link");
    for (const auto& run : text->Layout().runs)
      if (run.style.link == id) {
        Vec2 c = run.box.center();
        return text->canvas()->WorldToScreen(text->rectTransform()->TransformPoint({c.x, c.y, 0}));
      }
    ADD_FAILURE() << "no link " << id;
    return {};
  }
};

TEST_F(HoldButtonTest, AHeldButtonGrowsWhileTheFingerIsOnItAndShrinksBack) {
  Vec2 big = Centre("HoldButtons/Big");
  ui.TouchDown(big);
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1.2f);
  ui.TouchMove(big + Vec2{0, 300});  // off the button, still held (a vertical slide)
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1);
  ui.TouchMove(big + Vec2{0, 2});  // back on it
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1.2f);
  ui.TouchUp(big);
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1);

  // Disabled while held: back to its size, and a later enter does not grow it.
  ui.TouchDown(big);
  app.Step();
  auto* hold = ui.Find<HoldToScaleButton>("HoldButtons/Big");
  hold->SetEnabled(false);
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1);
  hold->SetEnabled(true);
  ui.TouchMove(big + Vec2{0, 2});
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Big"), 1);
  ui.TouchUp(big);
  app.Step();

  // A button that cannot be pressed keeps its size.
  ui.TouchDown(Centre("HoldButtons/Off"));
  app.Step();
  EXPECT_FLOAT_EQ(ScaleOf("HoldButtons/Off"), 1);
  ui.TouchUp(Centre("HoldButtons/Off"));
  app.Step();
}

TEST_F(HoldButtonTest, AOneSecondHoldClicksEveryRateTimeThenOnceMoreOnRelease) {
  auto* button = ui.Find<engine::ui::Button>("HoldButtons/Repeat");
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Vec2 at = Centre("HoldButtons/Repeat");
  ui.TouchDown(at);
  app.StepFrames(60);  // 1 s at the fixed step
  EXPECT_EQ(clicks, 6);
  ui.TouchUp(at);
  app.Step();
  EXPECT_EQ(clicks, 7);

  // Paused game time pauses the repeat; a hold cut short by disabling never resumes by itself.
  ui.TouchDown(at);
  app.StepFrames(5);
  engine::Time::SetTimeScale(0);
  app.StepFrames(60);
  EXPECT_EQ(clicks, 7);
  engine::Time::SetTimeScale(1);
  auto* hold = ui.Find<HoldToTriggerButton>("HoldButtons/Repeat");
  hold->SetEnabled(false);
  hold->SetEnabled(true);
  app.StepFrames(60);
  EXPECT_EQ(clicks, 7);
  ui.TouchUp(at);
  app.Step();
  EXPECT_EQ(clicks, 8);  // the release is the button's own click
}

TEST_F(HoldButtonTest, ATapOnALinkOpensItsHttpsAddressAndNothingElse) {
  ui.TapScreen(LinkPoint("https://example.com/privacy"));
  ui.TapScreen(Centre("HoldButtons/Link") + Vec2{0, 90});  // on the label, off every link
  ui.TapScreen(LinkPoint("mailto:team@example.com"));
  EXPECT_EQ(app.openedUrls(), std::vector<std::string>{"https://example.com/privacy"});
  EXPECT_TRUE(app.log().Contains("only http and https addresses are opened"));
}

}  // namespace
}  // namespace ZelkFramework
