/*
 * Detects births by comparing the youngest particle's age with the age stored on the previous
 * look, then plays the clip on a source from SoundController.
 */
#include "framework/widgets/play_sound_for_particle.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/widgets/sound_controller.h"

namespace ZelkFramework {

void PlaySoundForParticle::Start() {
  if (!partSys) partSys = GetComponent<engine::ParticleSystem>();
}

void PlaySoundForParticle::LateUpdate() {
  if (!partSys) return;
  const auto& particles = partSys->particles();
  if (particles.empty()) return;
  // The youngest has the most life left (the first of equals).
  const engine::ParticleSystem::Particle* youngest = &particles.front();
  for (const auto& p : particles)
    if (p.lifetime - p.age > youngest->lifetime - youngest->age) youngest = &p;
  const float age = youngest->age;
  // A stored age of 0.8 followed by 0.1 plays, since 0.8 is at least 0.6; 0.4 followed by 0.1 does
  // not.
  if (lowestLifetime >= age + 0.5f && SoundController::IsSoundOn()) {
    if (SoundController* sc = SoundController::I()) {
      engine::AudioSource* source = sc->GetAudioSource();
      source->clip = engine::AudioClip::Load(Sound);
      source->loop = false;
      source->Play();
    }
  }
  // Stored even with sound off, so switching it on does not replay an earlier birth.
  lowestLifetime = age;
}

}  // namespace ZelkFramework
