// A simple particle system: particles are emitted from a point, circle or cone at a rate, in
// bursts or by Emit(n), live for their lifetime, move at their start speed under gravity, and
// fade and shrink by colour and size over their life. Random values come from the engine's
// seeded source, so a headless run is the same every time.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant is the common case
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 0;
};

class ParticleSystem : public Renderer {
 public:
  enum class SimulationSpace { Local, World };
  enum class ShapeKind { Point, Circle, Cone };

  struct Main {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};      // world units
    FloatRange startRotation{0.0f};  // degrees
    Color startColor = Color::White();
    float gravityModifier = 0.0f;  // times 9.81 units/s^2 downwards
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
  } main;
  struct Emission {
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
  } emission;
  struct Shape {
    ShapeKind kind = ShapeKind::Cone;
    float radius = 0.0f;  // Circle: spawn inside it; Cone: spawn across its base
    float angle = 25.0f;  // Cone: half-angle around the object's up, degrees
  } shape;
  struct OverLifetime {
    bool colorEnabled = false;
    Color startColor = Color::White(), endColor = Color::White();  // multiply the start colour
    bool sizeEnabled = false;
    float startSize = 1.0f, endSize = 1.0f;  // multiply the start size
  } overLifetime;
  Sprite texture;  // none: square particles of plain colour

  struct Particle {
    Vec2 position, velocity;  // in the simulation space
    float age = 0, lifetime = 1, size = 1, rotation = 0;
    Color color;
  };

  void Play();
  // Stops emitting; the living particles play out unless clear is set.
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Advances by `seconds` at once, as the frame loop does each frame.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return emitting_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void Start() override;
  void Update() override;
  void Draw(RenderContext& ctx, const Camera& camera) override;
  Rect bounds() const override;

 private:
  void Spawn();
  Matrix2D SimToWorld() const;
  std::vector<Particle> particles_;
  bool playing_ = false, emitting_ = false, paused_ = false, started_ = false;
  float time_ = 0, emitDebt_ = 0;
};

}  // namespace engine
