#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/motion/render_tweens.h"
#include "engine/motion/string_hash.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"

namespace {

using engine::Ease;
using engine::LoopType;
namespace Tweens = engine::Tweens;
using engine::Vec3;

// A 0.1 s fixed step keeps the expected values round.
struct TweenTest : ::testing::Test {
  engine::App app{engine::AppConfig{.headless = true, .fixedStepUs = 100000}};
  engine::GameObject* go = nullptr;
  engine::Transform* tr = nullptr;
  void SetUp() override {
    engine::AddMotionModules(app);
    go = engine::GameObject::Create("t");
    tr = go->transform();
  }
  float X() const { return tr->localPosition().x; }
};

TEST(StringHash, PinnedValues) {
  // Saved chapter hashes depend on these: the function must never change.
  static_assert(engine::StringHash32("") == 2166136261u);
  EXPECT_EQ(engine::StringHash32("Idle"), 0x45AA17B3u);
  EXPECT_EQ(engine::StringHash32("foobar"), 0xBF9CF968u);
  EXPECT_EQ(engine::StringHash32("a"), 0xE40C292Cu);
  EXPECT_EQ(engine::StringHash32Signed("a"), static_cast<int32_t>(0xE40C292Cu));
}

TEST_F(TweenTest, ValuesAtChosenFrames) {
  struct Case {
    Ease ease;
    int frames;
    float x;
  };
  const Case cases[] = {
      {Ease::Linear, 3, 3.0f},      {Ease::Unset, 5, 7.5f},  // the default ease is OutQuad
      {Ease::InQuad, 5, 2.5f},      {Ease::OutQuad, 10, 10.0f},
      {Ease::InOutQuad, 2, 0.8f},   {Ease::OutSine, 5, 10 * std::sin(engine::kPi / 4)},
      {Ease::OutBounce, 10, 10.0f},
  };
  for (const Case& c : cases) {
    tr->SetLocalPosition({0, 0, 0});
    auto h = Tweens::LocalMove(tr, {10, 0, 0}, 1.0f);
    if (c.ease != Ease::Unset) h.SetEase(c.ease);
    app.StepFrames(c.frames);
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_EQ(h.IsActive(), c.frames < 10);
    h.Kill();
  }
}

TEST_F(TweenTest, TweenMadeDuringAFrameStartsNextFrame) {
  struct Starter : engine::Behaviour {
    engine::TweenHandle h;
    void Update() override {
      if (!h) h = Tweens::LocalMove(transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    }
  };
  auto* s = go->AddComponent<Starter>();
  app.Step();  // made in this frame's Update: not stepped yet
  EXPECT_FLOAT_EQ(X(), 0);
  app.Step();
  EXPECT_NEAR(X(), 0.1f, 1e-6);
  (void)s;
}

TEST_F(TweenTest, LeftoverTimeCarriesAcrossLoopsDelaysAndSequenceSteps) {
  // 0.25 s passes with a 0.1 s step: the third frame is 0.05 s into the second pass.
  auto restart =
      Tweens::LocalMove(tr, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
  app.StepFrames(3);
  EXPECT_NEAR(X(), 0.2f, 1e-5);
  restart.Kill();

  tr->SetLocalPosition({});
  int steps = 0;
  auto yoyo = Tweens::LocalMove(tr, {1, 0, 0}, 0.25f)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo)
                  .OnStepComplete([&] { ++steps; });
  app.StepFrames(3);
  EXPECT_NEAR(X(), 0.8f, 1e-5);  // on its way back
  app.StepFrames(2);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(yoyo.IsActive());

  tr->SetLocalPosition({});
  Tweens::LocalMoveX(tr, 1, 1.0f).SetEase(Ease::Linear).SetDelay(0.15f);
  app.StepFrames(2);
  EXPECT_NEAR(X(), 0.05f, 1e-5);
  Tweens::Kill(tr);

  tr->SetLocalPosition({});
  auto seq = Tweens::NewSequence();
  seq.Append(Tweens::LocalMoveX(tr, 1, 0.25f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(tr, 3, 0.25f).SetEase(Ease::Linear));
  app.StepFrames(3);
  EXPECT_NEAR(X(), 1.4f, 1e-5);  // the second step started from 1 and is 0.05 s in
}

TEST_F(TweenTest, KillAndCompleteByTweenAndByTarget) {
  int completes = 0;
  auto a = Tweens::LocalMoveX(tr, 10, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
  app.StepFrames(2);
  a.Kill();
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(X(), 2, 1e-5);
  app.Step();
  EXPECT_NEAR(X(), 2, 1e-5);  // a killed tween no longer moves

  auto b = Tweens::LocalMoveX(tr, 10, 1.0f).OnComplete([&] { ++completes; });
  b.Complete();
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(X(), 10);

  // By target: only that target's tweens; complete runs completions, kill does not.
  auto* other = engine::GameObject::Create("o")->transform();
  Tweens::Scale(tr, 2.0f, 1.0f).OnComplete([&] { ++completes; });
  Tweens::LocalRotate(tr, 90, 1.0f).OnComplete([&] { ++completes; });
  Tweens::Scale(other, 3.0f, 1.0f).OnComplete([&] { ++completes; });
  EXPECT_EQ(Tweens::Complete(tr), 2);
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(tr->localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(Tweens::IsTweening(other));
  EXPECT_EQ(Tweens::Kill(other), 1);
  EXPECT_EQ(completes, 3);
  EXPECT_FALSE(Tweens::IsTweening(other));

  // Completing an endless loop ends it with the pass it is in.
  auto loop = Tweens::LocalMoveX(tr, 20, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completes;
  });
  app.StepFrames(15);  // in the second (backward) pass
  loop.Complete();
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(completes, 4);
}

TEST_F(TweenTest, RealTimeIgnoresTimeScaleZero) {
  auto* b = engine::GameObject::Create("b")->transform();
  Tweens::LocalMoveX(tr, 1, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalMoveX(b, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  engine::Time::SetTimeScale(0);
  app.StepFrames(4);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_NEAR(b->localPosition().x, 0.4f, 1e-5);
  engine::Time::SetTimeScale(0.5f);
  app.StepFrames(2);
  EXPECT_NEAR(X(), 0.1f, 1e-5);
  EXPECT_NEAR(b->localPosition().x, 0.6f, 1e-5);
  engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, ZeroDurationTweens) {
  // Endless with no length would never end: refused, and nothing moves.
  auto endless = Tweens::LocalMoveX(tr, 5, 0).SetLoops(-1);
  EXPECT_FALSE(endless.IsActive());
  auto seq = Tweens::NewSequence();
  seq.AppendCallback([] {}).SetLoops(-1);  // length known only when it starts
  app.Step();
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FLOAT_EQ(X(), 0);
  // A plain zero-length tween lands on its end value at the next step.
  bool done = false;
  Tweens::LocalMoveX(tr, 5, 0).OnComplete([&] { done = true; });
  app.Step();
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, SequenceInsertsCallbacksAndWholeEase) {
  std::vector<std::string> log;
  auto seq = Tweens::NewSequence();
  seq.Insert(0, Tweens::LocalMoveX(tr, 1, 0.3f).SetEase(Ease::Linear))
      .Insert(0.3f, Tweens::LocalMoveX(tr, 3, 0.4f).SetEase(Ease::Linear).OnComplete([&] {
        log.push_back("second");
      }))
      .Insert(0, Tweens::Scale(tr, 2.0f, 0.7f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { log.push_back("at 0.5"); })
      .AppendCallback([&] { log.push_back("end"); });
  seq.OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(seq.Duration(), 0.7f, 1e-6);
  app.StepFrames(5);
  EXPECT_NEAR(X(), 2.0f, 1e-5);  // the second move started from 1 at 0.3 s
  EXPECT_NEAR(tr->localScale().x, 1 + 5 / 7.0f, 1e-5);
  EXPECT_EQ(log, std::vector<std::string>{"at 0.5"});
  app.StepFrames(2);
  std::vector<std::string> want = {"at 0.5", "second", "end", "done"};
  EXPECT_EQ(log, want);

  // One ease over the whole: InQuad at half time is a quarter of the way.
  tr->SetLocalPosition({});
  auto eased = Tweens::NewSequence();
  eased.Append(Tweens::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(tr, 2, 0.5f).SetEase(Ease::Linear));
  eased.SetEase(Ease::InQuad);
  app.StepFrames(5);
  EXPECT_NEAR(X(), 0.5f, 1e-5);
}

TEST_F(TweenTest, AxisMovesRunTogetherUnderOneSequenceEase) {
  // A floor coin: x and y by relative amounts at once, then to a spot, the whole eased.
  tr->SetPosition({1, 1, 0});
  auto seq = Tweens::NewSequence();
  seq.Insert(0, Tweens::MoveX(tr, -2, 1.0f).SetRelative().SetEase(Ease::Linear))
      .Insert(0, Tweens::MoveY(tr, -1.5f, 1.0f).SetRelative().SetEase(Ease::Linear))
      .Insert(1.5f, Tweens::Move(tr, {4, 4, 0}, 0.5f).SetEase(Ease::Linear));
  seq.SetEase(Ease::OutQuad);
  app.StepFrames(5);  // 0.5 s of 2, eased: 0.4375 of the way, 0.875 s into the moves
  EXPECT_NEAR(tr->position().x, -0.75f, 1e-5);
  EXPECT_NEAR(tr->position().y, -0.3125f, 1e-5);
  app.Step();  // 0.6 s eased is 1.02 s: the first moves are done
  EXPECT_NEAR(tr->position().x, -1, 1e-5);
  EXPECT_NEAR(tr->position().y, -0.5f, 1e-5);
  app.StepFrames(14);
  EXPECT_EQ(tr->position(), Vec3(4, 4, 0));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceRestartLoopsRewindItsSteps) {
  auto seq = Tweens::NewSequence();
  seq.Append(Tweens::LocalMoveX(tr, 1, 0.2f).SetEase(Ease::Linear)).AppendInterval(0.1f);
  int passes = 0;
  seq.SetLoops(2).OnStepComplete([&] { ++passes; });
  app.StepFrames(4);  // 0.4: 0.1 into the second pass
  EXPECT_NEAR(X(), 0.5f, 1e-5);
  app.StepFrames(2);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  bool called = false;
  Tweens::LocalMoveX(tr, 1, 1.0f).OnComplete([&] { called = true; });
  auto seq = Tweens::NewSequence();
  seq.Append(Tweens::Scale(tr, 2.0f, 0.2f)).OnComplete([&] { called = true; });
  app.Step();
  engine::Object::Destroy(go);
  app.StepFrames(12);
  EXPECT_FALSE(called);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PathsClosedYoyoAndBySpeed) {
  // A unit square from the origin; closed returns to the start: length 4 in 2 s.
  std::vector<Vec3> square = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  auto closed = Tweens::Path(tr, square, 2.0f, {.closed = true}).SetEase(Ease::Linear);
  struct Case {
    int frames;
    Vec3 at;
  };
  for (Case c :
       {Case{3, {0.6f, 0, 0}}, Case{4, {1, 0.4f, 0}}, Case{9, {0, 0.8f, 0}}, Case{4, {0, 0, 0}}}) {
    app.StepFrames(c.frames);
    EXPECT_NEAR(tr->position().x, c.at.x, 1e-5);
    EXPECT_NEAR(tr->position().y, c.at.y, 1e-5);
  }
  EXPECT_FALSE(closed.IsActive());

  // By speed: 2 units per second over an open path of length 3, forth and back.
  auto bySpeed = Tweens::Path(tr, square, 2.0f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Yoyo);
  app.Step();
  EXPECT_NEAR(bySpeed.Duration(), 1.5f, 1e-6);
  app.StepFrames(15);  // 1.6 s: 0.1 s back from the end
  EXPECT_NEAR(tr->position().x, 0.2f, 1e-5);
  EXPECT_NEAR(tr->position().y, 1, 1e-5);
  EXPECT_TRUE(bySpeed.IsActive());
}

TEST_F(TweenTest, RelativeScaleShortRotationAndShake) {
  tr->SetLocalScale({1.5f, 1.5f, 1});
  Tweens::Scale(tr, Vec3{0.02f, 0.02f, 0.02f}, 0.6f).SetRelative();
  tr->SetLocalRotation(350);
  Tweens::LocalRotate(tr, 10, 1.0f).SetEase(Ease::Linear);
  app.StepFrames(5);
  EXPECT_NEAR(tr->localRotation(), 360, 1e-4);  // the short way, through 360
  app.StepFrames(5);
  EXPECT_NEAR(tr->localScale().x, 1.52f, 1e-6);
  EXPECT_NEAR(tr->localScale().z, 1.02f, 1e-6);

  tr->SetLocalPosition({2, 3, 0});
  auto shake = Tweens::ShakePosition(tr, 1.0f, {0.5f, 0.5f, 0});
  app.StepFrames(3);
  EXPECT_NE(tr->localPosition(), Vec3(2, 3, 0));
  EXPECT_LE(Vec3::Distance(tr->localPosition(), {2, 3, 0}), 0.5f + 1e-5);
  app.StepFrames(7);
  EXPECT_EQ(tr->localPosition(), Vec3(2, 3, 0));
  EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, FloatWithDelayAndRoutineWaitingForCompletion) {
  float fill = -1;
  bool done = false;
  auto h = Tweens::Float(0, 1.2f, 2.5f, [&](float v) { fill = std::min(v, 1.0f); })
               .SetDelay(0.3f)
               .OnComplete([&] { done = true; });
  struct Waiter : engine::Behaviour {
    bool resumed = false;
    engine::Routine Wait(engine::TweenHandle t) {
      co_await t.WaitForCompletion();
      resumed = true;
    }
  };
  auto* w = go->AddComponent<Waiter>();
  w->StartCoroutine(w->Wait(h));
  app.StepFrames(2);
  EXPECT_FLOAT_EQ(fill, -1);  // still in its delay
  app.Step();
  EXPECT_FLOAT_EQ(fill, 0);  // the delay ends exactly here: the start value
  app.Step();
  EXPECT_NEAR(fill, 1.2f * engine::EaseValue(Ease::OutQuad, 0.04f), 1e-5);
  app.StepFrames(24);  // 2.8 s: the tween ended in this frame's tween step
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(fill, 1.0f);
  EXPECT_FALSE(w->resumed);  // routines resume before tweens step
  app.Step();
  EXPECT_TRUE(w->resumed);
}

TEST_F(TweenTest, SpriteFadeKeepsColourAndIsKilledByItsRenderer) {
  // The level start's mask: alpha 1 to 0 in 0.3 s, linear; its tweens are the renderer's.
  auto* mask = go->AddComponent<engine::SpriteRenderer>();
  mask->color = {0.2f, 0.4f, 0.6f, 1};
  bool faded = false;
  Tweens::Fade(mask, 0, 0.3f).SetEase(Ease::Linear).OnComplete([&] { faded = true; });
  Tweens::LocalMoveX(tr, 1, 1.0f);
  app.Step();
  EXPECT_NEAR(mask->color.a, 2 / 3.0f, 1e-5);
  EXPECT_EQ(mask->color.r, 0.2f);
  EXPECT_EQ(Tweens::Kill(mask), 1);  // the transform's tween is not the renderer's
  EXPECT_TRUE(Tweens::IsTweening(tr));
  app.StepFrames(3);
  EXPECT_FALSE(faded);
  EXPECT_NEAR(mask->color.a, 2 / 3.0f, 1e-5);
}

}  // namespace
