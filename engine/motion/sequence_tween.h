// The tween behind a Sequence handle: items placed on a timeline, moved together.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

// Passes, loops and delay come from Tween; this class spreads the time of one pass over its items
// and shares ownership of their tweens.
class SequenceTween : public Tween {
 public:
  SequenceTween() { ease = Ease::Linear; }
  void Append(const std::shared_ptr<Tween>& t);
  void Join(const std::shared_ptr<Tween>& t);
  void Insert(int64_t atUs, const std::shared_ptr<Tween>& t);
  // lastStart_ stays, so a Join after the interval still starts with the last appended tween.
  void AppendInterval(int64_t us) { durationUs_ += us; }
  void PrependInterval(int64_t us);
  void InsertCallback(int64_t atUs, std::function<void()> f);
  bool AnyTargetDead() const override;
  // Items may still be added, so the check for an endless loop of zero length waits for the start.
  bool LengthKnown() const override { return false; }

 protected:
  void Render(int64_t loopTimeUs) override;
  void RewindPass() override;

 private:
  struct Item {
    int64_t start = 0;
    std::shared_ptr<Tween> tween;
    std::function<void()> callback;
  };
  void Place(int64_t start, const std::shared_ptr<Tween>& t);
  std::vector<Item> items_;
  int64_t lastStart_ = 0;
  // Time of the last Render; -1 lies before 0, so a callback at 0 is still due.
  int64_t lastS_ = -1;
  bool sorted_ = true;
};

}  // namespace engine
