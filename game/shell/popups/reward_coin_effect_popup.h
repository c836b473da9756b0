// The coin flight that rewards coins. Callers add the coins first, then push it with
// [int amount, world point of the start, std::function<void()> done]: up to 20 coins burst
// from the start, scatter and fly to Target, with a coin sound every four coins; the counter
// shows the balance from before, and the coins-changed event is raised when coin 0 lands, so
// every coin bar counts up then. When the last coin lands the popup closes and runs done.
//
// Closed early (a full-screen push, a close of its layer or by identifier), it settles at once:
// the coins go back to the pool, the coins-changed event is raised if coin 0 had not landed,
// and done is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine {
class SpawnPool;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class RewardCoinEffectPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr int kMaxCoins = 20;
  static constexpr float kScatter = 0.75f;       // world units each way
  static constexpr float kScatterSeconds = 0.3f;
  static constexpr float kSpeed = 15.0f;         // world units per second to the target
  static constexpr float kSoundGap = 0.06f;
  static constexpr float kLaunchPause = 0.01f;

  RewardCoinEffectPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<engine::Transform> Container;
  engine::Ref<engine::Transform> CoinEffectTemplate;
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::ui::Text> textCoin;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void OnDisable() override;

  // Coins in the air now, and launched by this run so far.
  int flying() const { return flying_; }
  int launched() const { return launched_; }
  // Seconds of the move from the scatter point to the target.
  static float FlightSeconds(engine::Vec3 from, engine::Vec3 target) {
    return engine::Vec3::Distance(from, target) / kSpeed;
  }

 private:
  engine::Routine CRSounds(int count);
  engine::Routine CRSpawn(int n, engine::Vec3 start);
  void Land(engine::Transform* coin, int index);

  int flying_ = 0;
  int launched_ = 0;
  bool firstLanded_ = false;
  bool running_ = false;
  std::function<void()> done_;
  std::vector<engine::Ref<engine::Transform>> coins_;
};
