/*
 * Checks a particle system by its living count over time, by repeatable positions under a fixed
 * random seed, and by the pixels it draws. Two tests advance it by hand with Simulate, while the
 * seeded one lets the application's frames drive it. AddSystem turns off play on awake, so a test
 * chooses how particles start.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public RenderFixture {
 protected:
  ParticleSystem* AddSystem() {
    auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    return ps;
  }
};

TEST_F(ParticleSystemTest, LivingCountOverTime) {
  struct Case {
    const char* name;
    float rate;
    int emit;
    std::vector<ParticleBurst> bursts;
    bool loop;
    float duration;
    std::vector<std::pair<float, int>> counts;  // seconds after start -> living particles
  };
  // Particles live one second here. At rate 20 for one second, only those emitted after 0.5 s
  // remain at 1.5 s, which is 10. With a 0.5 s loop, bursts come at 0, 0.5 and 1.0; by 1.05 s the
  // first has died and the third has arrived, so the count stays 10.
  const Case cases[] = {
      {"emitted at once, gone after their lifetime",
       0,
       12,
       {},
       true,
       5,
       {{0.5f, 12}, {0.95f, 12}, {1.05f, 0}}},
      {"a steady rate fills to rate x lifetime",
       30,
       0,
       {},
       true,
       5,
       {{0.5f, 15}, {2.0f, 30}, {3.0f, 30}}},
      {"a burst at its time",
       0,
       0,
       {{0.5f, 7}},
       true,
       5,
       {{0.45f, 0}, {0.55f, 7}, {1.45f, 7}, {1.6f, 0}}},
      {"once through: emission stops at the duration",
       20,
       0,
       {},
       false,
       1,
       {{1.0f, 20}, {1.5f, 10}, {2.1f, 0}}},
      {"a burst at 0 fires again in every loop",
       0,
       0,
       {{0.0f, 5}},
       true,
       0.5f,
       {{0.05f, 5}, {0.45f, 5}, {0.55f, 10}, {1.05f, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* ps = AddSystem();
    ps->main.startLifetime = 1;
    ps->main.loop = c.loop;
    ps->main.duration = c.duration;
    ps->emission.rateOverTime = c.rate;
    ps->emission.bursts = c.bursts;
    ps->Play();
    ps->Emit(c.emit);
    float t = 0;
    for (auto [at, expected] : c.counts) {
      // The small slack keeps rounding in the summed 0.01 steps from adding one step too many.
      while (t + 1e-4f < at) {
        ps->Simulate(0.01f);
        t += 0.01f;
      }
      // One particle either way is allowed, as a birth or death may fall right on a step.
      EXPECT_NEAR(ps->particleCount(), expected, 1) << "at " << at << " s";
    }
    if (!c.loop) {
      ps->Simulate(1);
      EXPECT_FALSE(ps->isPlaying());
    }
    Object::Destroy(ps->gameObject());
  }
}

TEST_F(ParticleSystemTest, RunsInTheFrameLoopAndIsDeterministic) {
  auto run = [&](uint64_t seed) {
    Random::Seed(seed);
    auto* ps = AddSystem();
    ps->main.startSpeed = {1, 3};
    ps->main.gravityModifier = 1;
    // Turned back on because nothing here calls Play; the burst of five must start within the
    // frame loop.
    ps->main.playOnAwake = true;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 5}};
    ps->main.maxParticles = 3;
    app_->StepFrames(31);  // about half a second
    std::vector<Vec2> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    Object::Destroy(ps->gameObject());
    app_->Step();
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 3u);  // the cap holds
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Thrown up at most 3 units/s against gravity, after half a second they have turned.
  for (Vec2 p : a) EXPECT_LT(p.y, 3 * 0.5f - 0.5f * 9.81f * 0.25f + 0.2f);
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifetimeDraw) {
  AddCamera("Main Camera", kBack);
  auto* ps = AddSystem();
  ps->main.startSpeed = 0;
  // With no speed the square stays centred and reaches 1 unit out, so x 0.9 is covered. After one
  // of its two seconds the size is 1 and the reach 0.5, so x 0.9 shows the background.
  ps->main.startSize = 2;
  ps->main.startLifetime = 2;
  ps->emission.rateOverTime = 0;
  ps->overLifetime.colorEnabled = true;
  ps->overLifetime.startColor = kRed;
  ps->overLifetime.endColor = kBlue;
  ps->overLifetime.sizeEnabled = true;
  ps->overLifetime.endSize = 0;
  ps->Emit(1);
  auto img = Frame();
  EXPECT_TRUE(Near(At(img, {0.9f, 0}), kRed, 8)) << At(img, {0.9f, 0});
  ps->Simulate(1.0f);  // half way: purple and half the size
  img = Frame();
  EXPECT_TRUE(Near(At(img, {0, 0}), Color(0.5f, 0, 0.5f), 8)) << At(img, {0, 0});
  EXPECT_TRUE(Near(At(img, {0.9f, 0}), kBack));
}

}  // namespace
}  // namespace engine::test
