/*
 * Keeps a list of living particles and steps it by time. Update calls Simulate while the system
 * plays; Simulate ages, moves and removes particles, then spawns new ones from the rate and the
 * bursts. Positions are stored in the simulation space: Spawn converts them for World, and
 * SimToWorld applies the emitter's transform at drawing time for Local. playing_ outlasts
 * emitting_, so that the last particles live out their time.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

// A constant draws no random number, so it does not advance the seeded sequence.
float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

void ParticleSystem::Start() {
  started_ = true;
  if (main.playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
  // Resuming from a pause keeps the cycle's time and the emission debt; only a system that was not
  // playing or had stopped emitting starts its cycle again.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (!playing_ || !emitting_) {
    time_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  paused_ = false;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

Matrix2D ParticleSystem::SimToWorld() const {
  return main.simulationSpace == SimulationSpace::Local ? transform()->LocalToWorld() : Matrix2D{};
}

void ParticleSystem::Spawn() {
  // At the cap the particle is dropped, not postponed: Simulate has already taken it off the debt.
  if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
  Particle p;
  Vec2 dir{0, 1};
  Vec2 pos{0, 0};
  switch (shape.kind) {
    case ShapeKind::Point: {
      float a = Random::Range(0.0f, 2 * kPi);
      dir = {std::cos(a), std::sin(a)};
      break;
    }
    case ShapeKind::Circle: {
      float a = Random::Range(0.0f, 2 * kPi);
      dir = {std::cos(a), std::sin(a)};
      // The square root spreads particles evenly over the area: a value of 0.25 lands at half the
      // radius, which encloses a quarter of the disc.
      pos = dir * (shape.radius * std::sqrt(Random::Value()));
      break;
    }
    case ShapeKind::Cone: {
      float a = Random::Range(-shape.angle, shape.angle) * kDeg2Rad;
      // The angle is measured from up: 0 gives (0, 1), and positive angles lean left.
      dir = {-std::sin(a), std::cos(a)};
      pos = {Random::Range(-shape.radius, shape.radius), 0};
      break;
    }
  }
  if (main.simulationSpace == SimulationSpace::World) {
    // World particles start where the emitter is and keep their place when it moves.
    Matrix2D m = transform()->LocalToWorld();
    pos = m.Apply(pos);
    // Normalised so that the emitter's scale does not change the speed in world space.
    dir = m.ApplyVector(dir).Normalized();
  }
  p.position = pos;
  p.velocity = dir * main.startSpeed.Pick();
  // The floor keeps Draw's age / lifetime from dividing by zero.
  p.lifetime = std::max(main.startLifetime.Pick(), 1e-3f);
  p.size = main.startSize.Pick();
  p.rotation = main.startRotation.Pick();
  p.color = main.startColor;
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
  // Makes Update step these particles even if Play was not called; emitting_ is left alone, so the
  // rate does not start.
  if (count > 0) playing_ = true;
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0) return;
  // Age and move first, so a particle born this step is not aged by it.
  float g = -9.81f * main.gravityModifier;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y += g * dt;
    p.position += p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (emitting_) {
    float before = time_;
    float after = time_ + dt;
    float duration = std::max(main.duration, 1e-3f);
    auto fireBursts = [&](float from, float to) {
      for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    };
    // Fractions carry over between steps: at 10 per second and 0.016 s a step adds 0.16, so the
    // seventh reaches 1.12, spawns one and leaves 0.12.
    emitDebt_ += emission.rateOverTime * dt;
    int n = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) Spawn();
    // Burst windows include their start but not their end, so a burst on the border of two steps
    // fires once. With duration 5, a looping step of 0.2 from 4.9 fires 4.9 to 5, then 0 to 0.1.
    if (after < duration) {
      fireBursts(before, after);
      time_ = after;
    } else if (main.loop) {
      // The step crosses into the next cycle: its early bursts (one at 0 too) fire as well.
      fireBursts(before, duration);
      time_ = std::fmod(after, duration);
      fireBursts(0, time_);
    } else {
      fireBursts(before, duration);
      time_ = duration;
      emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
  if (playing_) Simulate(Time::deltaTime());
}

void ParticleSystem::Draw(RenderContext& ctx, const Camera& camera) {
  if (particles_.empty()) return;
  Matrix2D toPixels = camera.WorldToPixels() * SimToWorld();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color c = p.color;
    if (overLifetime.colorEnabled)
      c = c * Color::Lerp(overLifetime.startColor, overLifetime.endColor, t);
    float size = p.size;
    if (overLifetime.sizeEnabled)
      size *= mathf::Lerp(overLifetime.startSize, overLifetime.endSize, t);
    if (size <= 0 || c.a <= 0) continue;
    Matrix2D m = toPixels * Matrix2D::TRS(p.position, p.rotation, {1, 1});
    if (texture.valid()) {
      Sprite s = texture;
      // Chosen so that the sprite comes out size units high: 64 pixels at size 0.5 need 128 pixels
      // per unit. The change is made on a copy, leaving texture as it was set.
      s.pixelsPerUnit = s.textureRect().height / size;
      ctx.DrawSprite(s, m, c);
    } else {
      ctx.DrawRect(nullptr, m, {-size / 2, -size / 2, size, size}, c);
    }
  }
}

Rect ParticleSystem::bounds() const {
  // Particles wander; bounds are not tracked, so the system is never culled.
  return {};
}

}  // namespace engine
