/*
 * Plays a burst of coins and settles the run either at its normal end or when the popup is
 * disabled early. Init resets the counters and starts two coroutines, one for the sounds and one
 * that launches the coins. A coin's flight ends in Land, which lowers flying_, and CRSpawn waits
 * for that count to reach zero before it closes the popup. running_ tells OnDisable which of the
 * two endings it is in. The balance itself is not changed here.
 */
#include "game/shell/popups/reward_coin_effect_popup.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"

void RewardCoinEffectPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(Container, "Container");
  b.Bind(CoinEffectTemplate, "CoinEffectTemplate");
  b.Bind(Target, "Target");
  b.Bind(textCoin, "Target/TextCoin");
}

void RewardCoinEffectPopup::Awake() {
  if (!pool) pool = gameObject()->AddComponent<engine::SpawnPool>();
  if (CoinEffectTemplate) {
    CoinEffectTemplate->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> templ = CoinEffectTemplate->gameObject();
    pool->RegisterPrefab(templ.get(), [templ](engine::Transform* parent) -> engine::GameObject* {
      if (!templ) return nullptr;
      return engine::ui::Instantiate(templ.get(), parent ? parent->gameObject() : nullptr);
    });
  }
}

void RewardCoinEffectPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  const int amount = ZelkFramework::ArgAt<int>(initParams, 0, 0);
  const engine::Vec3 start = ZelkFramework::ArgAt<engine::Vec3>(initParams, 1, engine::Vec3{});
  const auto* done = ZelkFramework::ArgPtr<std::function<void()>>(initParams, 2);
  done_ = done ? *done : std::function<void()>{};
  flying_ = 0;
  launched_ = 0;
  firstLanded_ = false;
  running_ = true;
  coins_.clear();
  // At most 20 coins fly, while the counter below still uses the full amount: a reward of 50 that
  // brought the balance to 150 shows 100 and launches 20. A negative amount launches none.
  const int n = std::clamp(amount, 0, kMaxCoins);

  if (textCoin) {
    const int64_t coin = GameData::I() ? GameData::I()->Coin() : 0;
    // Worked out in 64 bits and then held to the int32 range, so the subtraction cannot wrap at 32
    // bits.
    const int64_t before = std::clamp<int64_t>(coin - amount, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
    textCoin->SetText(std::to_string(before));
  }
  // Integer division: 20 coins give 5 sounds, 3 coins give none.
  StartCoroutine(CRSounds(n / 4));
  StartCoroutine(CRSpawn(n, start));
}

engine::Routine RewardCoinEffectPopup::CRSounds(int count) {
  auto* sound = ZelkFramework::SoundController::I();
  for (int i = 0; i < count; ++i) {
    if (sound) ZelkFramework::SoundExt::PlaySound(sound->getCoin);
    co_await engine::WaitForSeconds{kSoundGap};
  }
}

engine::Routine RewardCoinEffectPopup::CRSpawn(int n, engine::Vec3 start) {
  // A freshly opened popup is laid out at the end of its first frame: the target's place is
  // known from then on.
  co_await engine::NextFrame();
  // The coins fly in the plane of the popup, whatever depth the start point has.
  const float plane = Target ? Target->position().z : start.z;
  start.z = plane;
  for (int i = 0; i < n; ++i) {
    // Counted before the spawn, because Land lowers the count even when no coin could be made.
    ++flying_;
    ++launched_;
    engine::Transform* coin = pool && CoinEffectTemplate
                                  ? pool->Spawn(CoinEffectTemplate.get(), Container.get())
                                  : nullptr;
    const float dx = engine::Random::Range(-kScatter, kScatter);
    const float dy = engine::Random::Range(-kScatter, kScatter);
    if (coin) {
      coins_.emplace_back(coin);
      coin->gameObject()->SetActive(true);
      coin->SetPosition(start);
      const engine::Vec3 p1 = start + engine::Vec3{dx, dy, 0};
      const engine::Vec3 target = Target ? Target->position() : p1;

      engine::Ref<RewardCoinEffectPopup> self = this;
      engine::Ref<engine::Transform> ref = coin;
      // The second move is inserted at 0.3 seconds, when the first ends. With 7.5 units left to
      // the target it takes 7.5 / 15 = 0.5 seconds, so the coin lands 0.8 seconds after its
      // launch.
      engine::Tweens::NewSequence()
          .Insert(0, engine::Tweens::Move(coin, p1, kScatterSeconds))
          .Insert(kScatterSeconds, engine::Tweens::Move(coin, target, FlightSeconds(p1, target)))
          .SetTarget(coin)
          .OnComplete([self, ref, i] {
            if (RewardCoinEffectPopup* p = self.get()) p->Land(ref.get(), i);
          });
    } else {
      // Nothing to show: the coin lands at once, so the run still ends and pays its event.
      Land(nullptr, i);
    }
    if (engine::Random::Range(0, 3) == 1) co_await engine::WaitForSeconds{kLaunchPause};
  }
  co_await engine::WaitUntil{[this] { return flying_ <= 0; }};
  // The flag is cleared and the action moved out before Pop, so OnDisable takes this as a finished
  // run and does not drop the action.
  running_ = false;
  auto done = std::move(done_);
  done_ = nullptr;
  Pop();
  if (done) done();
}

void RewardCoinEffectPopup::Land(engine::Transform* coin, int index) {
  if (coin && pool) pool->Despawn(coin);
  // The event is tied to coin 0, not to whichever coin arrives first, and firstLanded_ keeps it
  // from being raised twice in one run.
  if (index == 0 && !firstLanded_) {
    firstLanded_ = true;
    GameData::OnCoinChanged.Invoke();
  }
  --flying_;
}

void RewardCoinEffectPopup::OnDisable() {
  // The flight was cut short: settle what it owed and start the next push clean.
  for (auto& c : coins_)
    if (engine::Transform* coin = c.get()) {
      // The tween is stopped before the coin goes back, or it would go on moving a coin that the
      // pool holds.
      engine::Tweens::Kill(coin);
      if (pool) pool->Despawn(coin);
    }
  coins_.clear();
  flying_ = 0;
  if (!running_) return;
  running_ = false;
  if (!firstLanded_) {
    firstLanded_ = true;
    GameData::OnCoinChanged.Invoke();
  }
  if (done_) spdlog::info("{}: closed before its coins landed; its action is dropped", UIIdentifier);
  done_ = nullptr;
}
