/*
 * Forwards animator calls to the engine component that Awake looks up once on the same object.
 * Without that component the reads give fixed values (time and speed 0, duration -1, status
 * false), and the setters and Play do nothing. Both Play overloads end in the one that takes an
 * id.
 */
#include "framework/widgets/zf_engine_animator.h"

#include "engine/motion/animator.h"
#include "engine/motion/string_hash.h"

namespace ZelkFramework {

void ZFEngineAnimator::Awake() { mAnimator = GetComponent<engine::Animator>(); }

float ZFEngineAnimator::normalizedTime() const {
  return mAnimator ? mAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
}

float ZFEngineAnimator::GetAnimDuration(const std::string& name) const {
  return mAnimator ? mAnimator->GetClipLength(name) : -1.0f;
}

// The base's status_ and playSpeed_ are not used here; the engine's animator holds both values.
bool ZFEngineAnimator::status() const { return mAnimator && mAnimator->enabled(); }

void ZFEngineAnimator::SetStatus(bool value) {
  if (mAnimator) mAnimator->SetEnabled(value);
}

float ZFEngineAnimator::playSpeed() const { return mAnimator ? mAnimator->speed : 0.0f; }

void ZFEngineAnimator::SetPlaySpeed(float value) {
  if (mAnimator) mAnimator->speed = value;
}

void ZFEngineAnimator::Play(const std::string& animationName, bool loop, bool force) {
  Play(engine::StringHash32Signed(animationName), loop, force);
}

void ZFEngineAnimator::Play(int32_t animationId, bool /*loop*/, bool force) {
  if (!mAnimator) return;
  // The id is a hash carried as a signed number, so a negative one is valid; the cast restores its
  // 32 bits.
  auto hash = static_cast<uint32_t>(animationId);
  if (force) {
    mAnimator->Play(hash, 0, 0.0f);
  } else {
    mAnimator->Play(hash, -1, engine::Animator::kKeepTime);
  }
}

}  // namespace ZelkFramework
