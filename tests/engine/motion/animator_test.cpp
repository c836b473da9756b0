#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::Animator;

// Idle loops a slide of x 0 -> 1 in 1 s; Pop (once, 0.5 s) scales up and shows the child
// "Star" from its half; then it goes back to Idle by exit time, or on the trigger "Open"
// (from any state) it plays Open (fades the sprite).
const char* kController = R"({
  "defaultState": "Idle",
  "parameters": [ {"name": "Open", "type": "trigger"}, {"name": "Big", "type": "bool", "value": false} ],
  "clips": [
    {"name": "Slide", "length": 1, "loop": true, "curves": [ {"property": "positionX", "keys": [[0, 0], [1, 1]]} ]},
    {"name": "Pop", "length": 0.5, "curves": [ {"property": "scaleX", "keys": [[0, 1], [0.5, 2]]},
                                              {"path": "Star", "property": "active", "keys": [[0, 0], [0.25, 1]]},
                                              {"property": "wobble", "keys": [[0, 1]]} ]},
    {"name": "Fade", "length": 1, "curves": [ {"property": "alpha", "keys": [[0, 1], [1, 0]]} ]} ],
  "states": [ {"name": "Idle", "clip": "Slide"}, {"name": "Pop", "clip": "Pop"}, {"name": "Open", "clip": "Fade", "speed": 2} ],
  "transitions": [
    {"from": "Pop", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Idle", "to": "Pop", "conditions": [ {"parameter": "Big", "mode": "if"} ]},
    {"from": "any", "to": "Open", "conditions": [ {"parameter": "Open", "mode": "if"} ]},
    {"from": "Nowhere", "to": "Idle"} ]
})";

struct AnimatorTest : ::testing::Test {
  engine::App app;
  engine::GameObject* go = engine::GameObject::Create("hand");
  engine::GameObject* star = engine::GameObject::Create("Star", go);
  engine::SpriteRenderer* sprite = go->AddComponent<engine::SpriteRenderer>();
  Animator* anim = go->AddComponent<Animator>();
  void SetUp() override {
    anim->SetController(
        engine::AnimatorController::FromJson(*engine::json::Parse(kController), "hand"));
  }
  float X() const { return go->transform()->localPosition().x; }
};

TEST_F(AnimatorTest, PlayKeepsARunningStateUnlessToldWhereToStart) {
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
  anim->Advance(0.5f);
  EXPECT_FLOAT_EQ(X(), 0.5f);
  anim->Play("Idle");
  EXPECT_FLOAT_EQ(X(), 0.5f);
  anim->Advance(0.75f);  // loops: 1.25 s is a quarter into the second pass
  EXPECT_FLOAT_EQ(X(), 0.25f);
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f);
  anim->Play(Animator::StringToHash("Idle"), 0, 0);
  EXPECT_FLOAT_EQ(X(), 0);
  anim->Play("Missing");  // warned, nothing changes
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_FLOAT_EQ(anim->GetClipLength("Pop"), 0.5f);
  EXPECT_FLOAT_EQ(anim->GetClipLength("Nope"), -1);
}

TEST_F(AnimatorTest, TransitionsOnParametersTriggersAndExitTime) {
  star->SetActive(false);
  anim->SetBool("Big", true);
  anim->Advance(0.1f);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Pop"));
  anim->SetBool("Big", false);
  anim->Advance(0.3f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.6f);
  EXPECT_TRUE(star->activeSelf());
  anim->Advance(0.4f);  // Pop ends at 0.5: 0.2 s carries into Idle
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Idle"));
  EXPECT_NEAR(X(), 0.2f, 1e-5);

  anim->SetTrigger("Open");
  anim->Advance(0.25f);  // state speed 2: half way through the fade
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo().IsName("Open"));
  EXPECT_FLOAT_EQ(sprite->color.a, 1);  // entered this step; the fade starts next
  anim->Advance(0.25f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
  EXPECT_FALSE(anim->GetBool("Open"));  // the trigger was used up
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPose) {
  app.StepSeconds(0.5);
  float x = X();
  EXPECT_GT(x, 0.4f);
  anim->SetEnabled(false);
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X(), x);
  anim->SetEnabled(true);
  app.StepSeconds(0.2);
  EXPECT_GT(X(), x);
}

}  // namespace
