/*
 * Steps a test app frame by frame and checks what time-driven widgets do: sprite flip books,
 * effects that return to their pool, particle sounds, a wandering dot and skeleton animation
 * helpers. Expected values are counted in frames of 1/60 s, so 0.1 s is six frames. Flip-book
 * sprites are named by their index, which lets a run of frames be compared as a string of digits.
 * The time scale and the sound switch are static settings, and the tests that change them set them
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_module.h"
#include "engine/core/time.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/dot_effect.h"
#include "framework/widgets/effect_pool.h"
#include "framework/widgets/my_button_sprite_animation.h"
#include "framework/widgets/my_image_sprite_animation.h"
#include "framework/widgets/play_sound_for_particle.h"
#include "framework/widgets/skeleton_helper.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/test_anim.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;

// Each sprite's path is its own index. Filmstrips stay one character per frame as long as n is at
// most 10.
std::vector<engine::Sprite> Frames(int n) {
  std::vector<engine::Sprite> out;
  for (int i = 0; i < n; ++i) out.push_back(engine::Sprite{std::to_string(i)});
  return out;
}

// The sprite an image shows at the end of each of `frames` frames, as frame numbers.
std::string Filmstrip(engine::testing::TestApp& app, engine::ui::Image* img, int frames) {
  // The sprite shown before the first step is recorded too, so the strip is one entry longer than
  // `frames`.
  std::string out = img->sprite().path;
  for (int i = 0; i < frames; ++i) {
    app.Step();
    out += img->sprite().path;
  }
  return out;
}

class EffectsTest : public ::testing::Test {
 protected:
  engine::ui::Image* AddImage() {
    return GameObject::Create<engine::ui::RectTransform>("Img")->AddComponent<engine::ui::Image>();
  }
  engine::testing::TestApp app;
};

TEST_F(EffectsTest, ButtonFlipBookLoopsEveryTimeStepOfGameTime) {
  engine::ui::Image* img = AddImage();
  // The object is inactive while its fields are filled in, so the component first wakes with its
  // sprites and time step in place.
  img->gameObject()->SetActive(false);
  auto* flip = img->gameObject()->AddComponent<MyButtonSpriteAnimation>();
  flip->Sprites = Frames(3);
  flip->TimeStep = 0.1f;  // six frames of 1/60 s
  img->gameObject()->SetActive(true);
  // 20 entries: the start and 19 steps. Sprite 0 shows at the start and after steps 1 to 5, the
  // sixth step brings 1, the twelfth 2, and the eighteenth wraps round to 0.
  EXPECT_EQ(Filmstrip(app, img, 19),
            "0000001111112222220"
            "0");
  // Game time: stopped with the time scale.
  engine::Time::SetTimeScale(0);
  // Twelve frames would be two time steps at normal speed; with the scale at 0 the sprite stays,
  // giving the start plus 12 equal entries.
  EXPECT_EQ(Filmstrip(app, img, 12), std::string(13, '0'));
  engine::Time::SetTimeScale(1);
}

TEST_F(EffectsTest, ImageFlipBookPingPongs) {
  struct Case {
    int sprites;
    std::string strip;  // every 9 frames (0.15 s), from Init on
  };
  // The end sprites are not repeated at the turn: with three sprites the order is 0, 1, 2, 1, 0,
  // 1, 2. With two this is plain alternation.
  const Case cases[] = {{3, "0121012"}, {2, "0101010"}, {1, "0000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprites);
    engine::ui::Image* img = AddImage();
    auto* flip = img->gameObject()->AddComponent<MyImageSpriteAnimation>();
    flip->Init(Frames(c.sprites));
    // One sprite leaves nothing to step through, so Init shows it without starting the animation.
    EXPECT_EQ(flip->isAnimating(), c.sprites >= 2);
    std::string strip = img->sprite().path;
    for (int step = 1; step < 7; ++step) {
      app.StepFrames(9);
      strip += img->sprite().path;
    }
    EXPECT_EQ(strip, c.strip);
    engine::Object::Destroy(img->gameObject());
  }
}

TEST_F(EffectsTest, ImageFlipBookKeepsItsPlaceAcrossInitsAndSurvivesShorterLists) {
  engine::ui::Image* img = AddImage();
  auto* flip = img->gameObject()->AddComponent<MyImageSpriteAnimation>();
  flip->Init(Frames(4));
  app.StepFrames(18);
  // 18 frames are two steps of 0.15 s.
  EXPECT_EQ(flip->index(), 2);
  // Same length: the first sprite is shown, and the steps go on from where they were.
  flip->Init(Frames(4));
  EXPECT_EQ(img->sprite().path, "0");
  // Init put sprite 0 on the image but left the index at 2, so the next step shows 3, not 1.
  app.StepFrames(9);
  EXPECT_EQ(img->sprite().path, "3");
  // Shorter than the place: again from the first sprite, upwards.
  flip->Init(Frames(2));
  // Index 2 or 3 does not exist in a list of two, so the place is reset to 0 and the next step
  // goes up to 1.
  EXPECT_EQ(flip->index(), 0);
  app.StepFrames(9);
  EXPECT_EQ(img->sprite().path, "1");
  // One sprite: the running steps stop instead of reading past the list.
  flip->Init(Frames(1));
  EXPECT_FALSE(flip->isAnimating());
  app.StepFrames(30);
  EXPECT_EQ(img->sprite().path, "0");
  // No sprites: nothing runs and the image keeps what it shows.
  flip->Init({});
  // Stopping when nothing runs is allowed and changes nothing.
  flip->StopAnim();
  app.StepFrames(2);
  EXPECT_FALSE(flip->isAnimating());
  EXPECT_EQ(img->sprite().path, "0");
}

TEST_F(EffectsTest, AutoDespawnReturnsOnlyPooledEffectsAfterItsDuration) {
  auto* poolObject = GameObject::Create("Effects");
  poolObject->AddComponent<EffectPool>();
  // The pool is reached through a static accessor, so the component that provides it has to be
  // added first.
  engine::SpawnPool* pool = EffectPool::Pool();
  ASSERT_NE(pool, nullptr);
  // Built inactive, as a layout builds: the duration is set before the effect wakes.
  auto build = [](const char* name, GameObject* parent) {
    auto* go = GameObject::Create(name, parent);
    go->SetActive(false);
    go->AddComponent<EffectAutoDespawn>()->Duration = 0.5f;
    return go;
  };
  pool->RegisterPrefab("Spark", [build](engine::Transform* parent) {
    return build("Spark", parent ? parent->gameObject() : nullptr);
  });
  engine::Transform* spark = pool->Spawn("Spark");
  ASSERT_NE(spark, nullptr);
  // The stray carries the same component and duration but did not come from the pool. After its
  // time is up it has to be still active and alive, as there is no pool to take it back.
  auto* stray = build("Stray", nullptr);
  stray->SetActive(true);

  // One frame short of the 0.5 s duration, to pin the despawn to the thirtieth frame.
  app.StepFrames(29);
  EXPECT_TRUE(pool->IsSpawned(spark));
  app.StepFrames(1);  // 30 frames: 0.5 s of game time
  EXPECT_FALSE(pool->IsSpawned(spark));
  EXPECT_TRUE(stray->activeSelf());
  EXPECT_TRUE(engine::IsAlive(stray));
  // Spawned again, it counts its time afresh.
  EXPECT_EQ(pool->Spawn("Spark"), spark);
  // The pool handed back the same instance, so time left over from its first use would make it
  // despawn early or not at all.
  app.StepFrames(30);
  EXPECT_FALSE(pool->IsSpawned(spark));
}

TEST_F(EffectsTest, ParticleSoundPlaysOncePerBurst) {
  auto* sc = GameObject::Create("Sound")->AddComponent<SoundController>();
  struct Case {
    const char* name;
    bool bursts;
    bool soundOn;
    int expected;  // plays over 3.5 s (bursts at 0.25 s into each second)
  };
  // Over 3.5 s the bursts fall at 0.25, 1.25, 2.25 and 3.25 s, hence four plays.
  const Case cases[] = {
      {"a burst every second", true, true, 4},
      {"a continuous stream: only its first frame", false, true, 1},
      {"sound effects off", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoundController::SetIsSoundOn(c.soundOn);
    // Plays are recorded across the whole app, so without this a case would also count those of
    // the one before.
    engine::AudioModule::Current()->ClearRecords();
    auto* go = GameObject::Create("Fireworks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.duration = 1;
    // Particles outlive the one-second cycle, so older ones are still there when the next burst
    // comes. The sound has to follow the new burst and cannot wait for the system to be empty.
    ps->main.startLifetime = 3;
    if (c.bursts) {
      ps->emission.rateOverTime = 0;
      ps->emission.bursts = {{0.25f, 5}};
    } else {
      ps->emission.rateOverTime = 30;
    }
    auto* player = go->AddComponent<PlaySoundForParticle>();
    player->Sound = "Sounds/firework1";
    app.StepSeconds(3.5);
    int plays = 0;
    for (const auto& r : engine::AudioModule::Current()->records())
      plays += r.clip == "Sounds/firework1" ? 1 : 0;
    EXPECT_EQ(plays, c.expected);
    // Otherwise this system would go on emitting, and sounding, during the next case.
    engine::Object::Destroy(go);
  }
  SoundController::SetIsSoundOn(true);
  (void)sc;
}

TEST_F(EffectsTest, DotWandersWithinItsRangeAtItsSpeed) {
  auto* holder = GameObject::Create("Holder");
  auto* dot = GameObject::Create("Dot", holder);
  auto* effect = holder->AddComponent<DotEffect>();
  effect->Dot = dot->transform();
  engine::Vec3 last = dot->transform()->localPosition();
  float travelled = 0;
  // 600 frames are ten seconds, long enough for the dot to reach several targets and turn.
  for (int i = 0; i < 600; ++i) {
    app.Step();
    engine::Vec3 p = dot->transform()->localPosition();
    float step = (p - last).Length();
    // The most it may move in one frame of 1/60 s; the small margin absorbs float rounding.
    EXPECT_LE(step, DotEffect::kSpeed / 60 + 1e-5f);
    // Each axis is bounded by itself, so the dot may roam a square and its distance from the
    // centre can exceed the range.
    EXPECT_LE(std::abs(p.x), DotEffect::kRange + 1e-5f);
    EXPECT_LE(std::abs(p.y), DotEffect::kRange + 1e-5f);
    EXPECT_EQ(p.z, 0);
    travelled += step;
    last = p;
  }
  // It keeps moving: ten seconds at full speed but for the odd arrival.
  EXPECT_GT(travelled, 0.9f);
}

class SkeletonHelperTest : public ::testing::Test {
 protected:
  engine::testing::TestApp app;
};

TEST_F(SkeletonHelperTest, AnimationLengthsFollowTheViewsTimeScale) {
  auto* go = GameObject::Create("Picture");
  auto* view = go->AddComponent<engine::SkeletonAnimation>();
  view->SetSkeletonDataPath("Pictures/sample/sample");
  ASSERT_TRUE(view->valid());
  struct Case {
    float timeScale;
    float win;  // the "win" animation lasts 1.2 s
  };
  for (const Case& c :
       {Case{1, 1.2f}, Case{2, 0.6f}, Case{0.5f, 2.4f}, Case{0, 1.2f}, Case{-1, 1.2f}}) {
    // The length is divided by a positive scale: 1.2 / 2 = 0.6 and 1.2 / 0.5 = 2.4. For 0 and -1
    // the plain 1.2 s is expected, which avoids a division by zero and a negative length.
    view->timeScale = c.timeScale;
    EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(view, "win"), c.win) << c.timeScale;
  }
  view->timeScale = 2;
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(view), 0);  // nothing on track 0 yet
  view->state()->SetAnimation(0, "idle", true);
  // "idle" lasts 1.6 s, so at scale 2 the view's answer is 0.8. The normal length leaves the scale
  // out, and the lookup in the skeleton data has no view to take a scale from.
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(view), 0.8f);
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationNormalLength(view), 1.6f);
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(view->skeletonData().get(), "idle"), 1.6f);
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(view->skeletonData().get(), ""), 0);

  auto* uiGo = GameObject::Create<engine::ui::RectTransform>("UiPicture");
  auto* uiView = uiGo->AddComponent<engine::SkeletonGraphic>();
  uiView->SetSkeletonDataPath("Pictures/sample/sample");
  uiView->timeScale = 2;
  EXPECT_FLOAT_EQ(SkeletonHelper::GetAnimationLeng(uiView, "win"),
                  1.2f);  // the UI view's is not divided
}

TEST_F(SkeletonHelperTest, UnknownAnimationsLastZeroWithOneWarning) {
  auto* view = GameObject::Create("Picture")->AddComponent<engine::SkeletonAnimation>();
  view->SetSkeletonDataPath("Pictures/sample/sample");
  app.log().Clear();
  EXPECT_EQ(SkeletonHelper::GetAnimationLeng(view, "dance"), 0);
  EXPECT_EQ(SkeletonHelper::GetAnimationLeng(view, "dance"), 0);
  EXPECT_EQ(SkeletonHelper::GetAnimationLeng(view->skeletonData().get(), "dance"), 0);
  // Three lookups, two through the view and one through the data, share a single warning for the
  // name.
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "dance"), 1);
  // A view without data answers 0 too.
  auto* empty = GameObject::Create("Empty")->AddComponent<engine::SkeletonAnimation>();
  // No data path was set on this view, so both the named and the current-animation lookup have to
  // cope with missing data.
  EXPECT_EQ(SkeletonHelper::GetAnimationLeng(empty, "win"), 0);
  EXPECT_EQ(SkeletonHelper::GetAnimationLeng(empty), 0);
}

TEST_F(SkeletonHelperTest, SkinsByIndexAndTestAnimTracks) {
  auto* go = GameObject::Create("Picture");
  auto* view = go->AddComponent<engine::SkeletonAnimation>();
  view->SetSkeletonDataPath("Pictures/sample/sample");
  const engine::SkeletonData* data = view->skeletonData().get();
  EXPECT_EQ(SkeletonHelper::GetSkinNameAtIndex(data, 1), "blue");
  // An index past the last skin gives an empty name instead of reading out of range.
  EXPECT_EQ(SkeletonHelper::GetSkinNameAtIndex(data, 9), "");
  SkeletonHelper::SetSkin(view, "blue");
  EXPECT_EQ(view->skeleton()->skin().name(), "blue");

  auto* anim = go->AddComponent<TestAnim>();
  anim->animNames = {"idle", "win"};
  // Each name goes on the track of its place in the list, looping: "idle" on track 0 and "win" on
  // track 1. The log line holds the name and the track.
  anim->ShowAllAnim();
  // Asserted, not just expected, because the lines below dereference this entry.
  ASSERT_TRUE(view->state()->GetCurrent(1));
  EXPECT_EQ(view->state()->GetCurrent(0)->animation().name, "idle");
  EXPECT_EQ(view->state()->GetCurrent(1)->animation().name, "win");
  EXPECT_TRUE(view->state()->GetCurrent(1)->loop);
  EXPECT_TRUE(app.log().Contains("win: 1"));
}

}  // namespace
}  // namespace ZelkFramework
