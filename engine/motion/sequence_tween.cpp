/*
 * Keeps tweens and callbacks on a microsecond timeline and moves them together. The placing
 * methods fill items_ and stretch durationUs_; Render, reached through the base class, sorts the
 * items when needed and sends each tween its local time through GotoNested. lastS_ holds the time
 * last shown, which decides the direction and the callbacks that are due.
 */
#include "engine/motion/sequence_tween.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

void SequenceTween::Place(int64_t start, const std::shared_ptr<Tween>& t) {
  if (!t || t.get() == this) return;
  if (t->started_)
    spdlog::warn("tween added to a sequence after it started; it goes on from where it is");
  if (t->loops < 0) {
    spdlog::warn("an endless tween inside a sequence plays once");
    t->loops = 1;
  }
  // From here on the module drops the tween from its own list, and the sequence moves it.
  t->nested_ = true;
  if (!targetId_ && t->target()) {
    targetId_ = t->target();
    targetToken_ = t->targetToken_;
  }
  if (!items_.empty() && start < items_.back().start) sorted_ = false;
  items_.push_back(Item{start, t, nullptr});
  // The length is read now, so delay and loops must be set before the tween is added.
  durationUs_ = std::max(durationUs_, start + t->TotalUs());
}

void SequenceTween::Append(const std::shared_ptr<Tween>& t) {
  // Taken before Place lengthens the sequence: after Appends of 1 s and 0.5 s, a Join starts at 1
  // s, not at 1.5 s.
  lastStart_ = durationUs_;
  Place(durationUs_, t);
}

void SequenceTween::Join(const std::shared_ptr<Tween>& t) { Place(lastStart_, t); }

void SequenceTween::Insert(int64_t atUs, const std::shared_ptr<Tween>& t) {
  Place(std::max<int64_t>(atUs, 0), t);
}

void SequenceTween::PrependInterval(int64_t us) {
  for (auto& it : items_) it.start += us;
  lastStart_ += us;
  durationUs_ += us;
}

void SequenceTween::InsertCallback(int64_t atUs, std::function<void()> f) {
  atUs = std::max<int64_t>(atUs, 0);
  if (!items_.empty() && atUs < items_.back().start) sorted_ = false;
  items_.push_back(Item{atUs, nullptr, std::move(f)});
  durationUs_ = std::max(durationUs_, atUs);
}

bool SequenceTween::AnyTargetDead() const {
  if (TargetDead()) return true;
  for (const auto& it : items_)
    if (it.tween && it.tween->AnyTargetDead()) return true;
  return false;
}

void SequenceTween::Render(int64_t loopTimeUs) {
  if (!sorted_) {
    // Stable, so items with the same start keep the order in which they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    sorted_ = true;
  }
  int64_t d = durationUs_;
  int64_t s = loopTimeUs;
  if (ease != Ease::Linear && d > 0)
    s = static_cast<int64_t>(static_cast<double>(EaseValue(
                                 ease, static_cast<float>(static_cast<double>(loopTimeUs) / d))) *
                             d);
  if (s >= lastS_) {
    for (size_t i = 0; i < items_.size() && !killed_; ++i) {
      Item& it = items_[i];
      if (it.callback) {
        // The time last shown is left out, so a callback exactly there does not fire again on the
        // next step.
        if (lastS_ < it.start && it.start <= s) Invoke(it.callback);
      } else {
        it.tween->GotoNested(s - it.start);
      }
    }
  } else {
    // Going back (a yoyo pass, or an ease that overshoots): poses only, no callbacks.
    for (size_t i = items_.size(); i-- > 0;)
      if (items_[i].tween) items_[i].tween->GotoNested(s - items_[i].start);
  }
  lastS_ = s;
}

// Runs from the last item to the first, so where several tweens move one value the earliest start
// pose is written last and stays.
void SequenceTween::RewindPass() {
  for (size_t i = items_.size(); i-- > 0;)
    if (items_[i].tween) items_[i].tween->GotoNested(-1);
  lastS_ = -1;
}

}  // namespace engine
