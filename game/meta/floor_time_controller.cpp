/*
 * Keeps a pool of earned coins for each floor and grows it while the game runs. Init must come
 * first: Restore loads the pools from the record and credits the time the app was closed. Update
 * then adds each frame's earnings and watches the boosters. Before a write, Stamp copies the pools
 * into the record with the time they are valid for, and CreditClosedTime later pays from that time
 * on, after a restart or a stay in the background. currentValue and isBoosterTime are indexed by
 * floor, like the record's floors.
 */
#include "game/meta/floor_time_controller.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <functional>

#include "engine/core/time.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_coin_rules.h"

namespace {

FloorDataSave* Record() {
  FloorData* data = FloorData::I();
  return data ? &data->Data : nullptr;
}

void MarkChanged() {
  if (FloorData* data = FloorData::I()) data->SetDataChanged(true);
}

}  // namespace

void FloorTimeController::Awake() {
  ManualSingletonComponent::Awake();
  // A second instance connects nothing, so it cannot take over the write hook.
  if (I() != this) return;
  unlockSub_ =
      FloorData::OnUnlockCharacter.Connect([this](int floorId) { UpdateInfo(floorId); }, this);
  FloorData::BeforeWrite = &FloorTimeController::SnapshotHook;
}

void FloorTimeController::OnDestroy() {
  // Only the instance in charge removes the hook, and only if it is still this one; a duplicate's
  // end leaves it in place.
  if (I() == this && FloorData::BeforeWrite == &FloorTimeController::SnapshotHook)
    FloorData::BeforeWrite = nullptr;
  ManualSingletonComponent::OnDestroy();
}

void FloorTimeController::Init() {
  Restore();
  // Set after Restore: until then Update, Save and Snapshot return at once, so half-restored pools
  // are neither stepped nor written.
  inited_ = true;
  size_t unlocked = 0;
  if (FloorDataSave* record = Record())
    for (const FloorUnlockInfo& floor : record->floors) unlocked += floor.isUnlocked ? 1 : 0;
  spdlog::info("floors: coin timer started ({} floors, {} unlocked)", currentValue.size(),
               unlocked);
}

// Null for a floor that is saved but not configured; callers skip its earnings.
const FloorConfig* FloorTimeController::ConfigOf(size_t floorId) const {
  const auto& configs = GlobalInfo::FloorConfigs.floors;
  return floorId < configs.size() ? &configs[floorId] : nullptr;
}

double FloorTimeController::CharacterRate(size_t floorId, const FloorItemUnlockInfo& character) {
  if (const FloorConfig* config = ConfigOf(floorId)) {
    for (const FloorItemConfig& c : config->characters)
      if (c.id == character.id) return floor_rules::RatePerSecond(c.inCome);
  }
  // Kept, earning nothing: the configuration may list it again.
  const int64_t key = (static_cast<int64_t>(floorId) << 32) | static_cast<uint32_t>(character.id);
  if (std::find(unknownLogged_.begin(), unknownLogged_.end(), key) == unknownLogged_.end()) {
    unknownLogged_.push_back(key);
    spdlog::warn("floors: floor {} has no character {} configured; it earns nothing", floorId,
                 character.id);
  }
  return 0.0;
}

void FloorTimeController::Restore() {
  // Both lists stay empty when there is no record, and the methods below then treat a floor as
  // having no pool.
  currentValue.clear();
  isBoosterTime.clear();
  FloorDataSave* record = Record();
  if (!record) {
    spdlog::error("floors: the scene has no floor record; nothing earns");
    return;
  }
  const int64_t now = FloorData::NowFileTime();
  // Must precede the loop, which decides from the saved ends whether a booster runs.
  ClampWindows(now);
  for (size_t i = 0; i < record->floors.size(); ++i) {
    FloorUnlockInfo& floor = record->floors[i];
    // A saved pool below 0 (a bad save) counts as empty.
    currentValue.push_back(std::max(0.0, static_cast<double>(floor.coin)));
    isBoosterTime.push_back(floor_rules::WindowRunning(floor.boosterTime, now));
    if (floor.isUnlocked && ConfigOf(i)) UpdateInfo(static_cast<int>(i));
  }
  // Comes last because it needs the pools and booster states of the loop above.
  CreditClosedTime(now, false);
}

void FloorTimeController::ClampWindows(int64_t now) {
  FloorDataSave* record = Record();
  if (!record) return;
  for (size_t i = 0; i < record->floors.size(); ++i) {
    for (int64_t* end : {&record->floors[i].boosterTime, &record->floors[i].x2CoinTime}) {
      const int64_t clamped = floor_rules::ClampWindowEnd(*end, now);
      if (clamped == *end) continue;
      // Logged before the end is replaced, since the message reports the old distance, converted
      // from ticks to seconds.
      spdlog::warn("floors: floor {} has a {} end {} s ahead; it counts as 1800 s from now", i,
                   end == &record->floors[i].boosterTime ? "booster" : "double-coin",
                   (*end - now) / floor_rules::kTicksPerSecond);
      *end = clamped;
      MarkChanged();
    }
  }
}

void FloorTimeController::CreditClosedTime(int64_t now, bool resumed) {
  FloorDataSave* record = Record();
  if (!record) return;
  double behind = 0;
  for (size_t i = 0; i < record->floors.size() && i < currentValue.size(); ++i) {
    FloorUnlockInfo& floor = record->floors[i];
    const FloorConfig* config = ConfigOf(i);
    if (!floor.isUnlocked || !config) continue;
    // The sum is what the floor's characters earned; seconds is the longest absence among them and
    // serves only the log.
    double sum = 0, seconds = 0;
    for (FloorItemUnlockInfo& character : floor.characters) {
      if (!character.isUnlocked) continue;
      // A time never set earns nothing; it starts now.
      const int64_t last = character.lastTime == 0 ? now : character.lastTime;
      // The arguments are swapped here: a saved time later than now shows as a positive gap, and
      // the largest one is reported after the loop.
      behind = std::max(behind, floor_rules::ElapsedSeconds(now, last));
      const double elapsed = floor_rules::ElapsedSeconds(last, now);
      seconds = std::max(seconds, elapsed);
      // The rate is taken from the configuration again, so changed incomes apply to the time away
      // as well. Two characters at 0.1 and 0.2 per second, away for 3600 s, earn 360 + 720 = 1080
      // without a booster.
      const double rate = CharacterRate(i, character);
      character.inCome = static_cast<float>(rate * 3600.0);
      character.coinSpeed = static_cast<float>(rate);
      sum += floor_rules::Earnings(rate, elapsed, false);
      // Moves the start of the next credit to now; otherwise the same period would be paid again.
      // It also brings back a time that lay ahead of the clock.
      character.lastTime = now;
    }
    MarkChanged();
    // The booster doubles the whole period when it still runs now, and none of it otherwise.
    const double credit = isBoosterTime[i] ? sum * floor_rules::kBoosterFactor : sum;
    const double before = currentValue[i];
    currentValue[i] = floor_rules::CreditPool(before, credit, config->maxCoins);
    if (resumed)
      spdlog::info("floors: floor {} resumed +{:.1f} coins after {:.0f} s in the background", i,
                   currentValue[i] - before, seconds);
    else
      spdlog::info("floors: floor {} restored +{:.1f} coins for {:.0f} s closed (pool {}/{})", i,
                   currentValue[i] - before, seconds, floor_rules::WholeCoins(currentValue[i]),
                   config->maxCoins);
  }
  if (behind > 0)
    spdlog::warn("floors: the clock is {:.0f} s behind the last save; nothing credited", behind);
}

// Recounts from nothing, so repeated calls add nothing up. Characters at 0.1 and 0.2 per second
// give the floor a count of 2 and a speed of 0.3, which Update uses each frame.
void FloorTimeController::UpdateInfo(int floorId) {
  FloorDataSave* record = Record();
  if (!record || floorId < 0 || static_cast<size_t>(floorId) >= record->floors.size()) return;
  FloorUnlockInfo& floor = record->floors[static_cast<size_t>(floorId)];
  int count = 0;
  double sum = 0;
  for (FloorItemUnlockInfo& character : floor.characters) {
    if (!character.isUnlocked) continue;
    ++count;
    const double rate = CharacterRate(static_cast<size_t>(floorId), character);
    character.inCome = static_cast<float>(rate * 3600.0);
    character.coinSpeed = static_cast<float>(rate);
    sum += rate;
  }
  floor.countPlayer = static_cast<float>(count);
  floor.coinSpeed = static_cast<float>(sum);
  // Told last, so that listeners read the new totals.
  OnInfoChanged.Invoke(floorId);
}

void FloorTimeController::Update() {
  if (!inited_) return;
  FloorDataSave* record = Record();
  if (!record) return;
  const int64_t now = FloorData::NowFileTime();
  const double frame = engine::UsToSeconds(engine::Time::deltaUs());
  // Floors without a restored pool are left out, which keeps both indices in range.
  const size_t n = std::min(record->floors.size(), currentValue.size());
  for (size_t i = 0; i < n; ++i) {
    FloorUnlockInfo& floor = record->floors[i];
    // The booster ends by the clock, so background time and a stopped game time neither
    // stretch nor shorten it.
    const bool running = floor_rules::WindowRunning(floor.boosterTime, now);
    if (isBoosterTime[i] != running) {
      // Stored before the event, so a listener that asks EarningRate gets the rate without the
      // booster. A booster that starts is noticed here too, but raises no event.
      isBoosterTime[i] = running;
      if (!running) {
        spdlog::info("floors: floor {} booster ended", i);
        OnEndBoosterTime.Invoke(static_cast<int>(i));
      }
    }
    // Below the booster check, so boosters also end on floors that are locked or while paused. In
    // the background the pool stands still, because the return credits that time as a whole.
    if (paused_ || !floor.isUnlocked) continue;
    const FloorConfig* config = ConfigOf(i);
    if (!config) continue;
    currentValue[i] = floor_rules::StepPool(currentValue[i], floor.coinSpeed, frame,
                                            isBoosterTime[i], config->maxCoins);
  }
}

// Pool and time must be written together: a newer time with an old pool would lose earnings, an
// older time would pay them twice. A pool of 40.5 stamped 100 s ago at 0.2 per second comes back
// as 60.5, if the floor's limit allows.
void FloorTimeController::Stamp(int64_t stamp) {
  FloorDataSave* record = Record();
  if (!record) return;
  for (size_t i = 0; i < record->floors.size() && i < currentValue.size(); ++i) {
    FloorUnlockInfo& floor = record->floors[i];
    if (!floor.isUnlocked) continue;
    for (FloorItemUnlockInfo& character : floor.characters)
      if (character.isUnlocked) character.lastTime = stamp;
    floor.coin = static_cast<float>(currentValue[i]);
  }
}

// Static, so that it can serve as the hook; it passes the record on to the current instance, or
// does nothing without one.
void FloorTimeController::SnapshotHook(FloorDataSave& data) {
  if (FloorTimeController* timer = I()) timer->Snapshot(data);
}

void FloorTimeController::Snapshot(FloorDataSave& data) {
  // Data other than the live record is left alone, because the pools belong to that record.
  if (!inited_ || &data != Record()) return;
  // The pools hold earnings up to now, or up to the pause while in the background.
  Stamp(paused_ ? pauseStamp_ : FloorData::NowFileTime());
}

void FloorTimeController::Save() {
  if (!inited_) return;
  FloorDataSave* record = Record();
  if (!record) return;
  // While paused the pools stopped growing at pauseStamp_; stamping the present time instead would
  // drop the earnings since then.
  Stamp(paused_ ? pauseStamp_ : FloorData::NowFileTime());
  bool any = std::any_of(record->floors.begin(), record->floors.end(),
                         [](const FloorUnlockInfo& f) { return f.isUnlocked; });
  // An unlocked floor alone makes the record worth writing, since its pool and times move on
  // without any action by the player.
  if (any) MarkChanged();
  if (FloorData* data = FloorData::I(); data && data->DataChanged())
    ZelkFramework::SaveGameManager::I().Save(true, true, true);
}

void FloorTimeController::OnApplicationPause(bool paused) {
  if (!inited_) return;
  if (paused) {
    // A repeated pause must not move pauseStamp_ forward, or the time between the two would earn
    // nothing.
    if (paused_) return;
    // The flag and the time are set before Save, which stamps the characters with them; the credit
    // on return counts from there. A pause of 600 s at 0.2 per second brings 120 coins.
    paused_ = true;
    pauseStamp_ = FloorData::NowFileTime();
    Save();
    return;
  }
  // A resume without a pause before it credits nothing.
  if (!paused_) return;
  // Back from the background: the time away earns as a closed app's does.
  paused_ = false;
  CreditClosedTime(FloorData::NowFileTime(), true);
}

void FloorTimeController::OnApplicationQuit() {
  // The quit save that follows carries the pools; the pause before it has stamped them.
  if (inited_ && !paused_) Stamp(FloorData::NowFileTime());
}

// Guards the methods that change a pool; `what` names the attempt in the log. GetNumCoins makes
// the same check silently and answers 0.
bool FloorTimeController::ValidFloor(int floorId, const char* what) const {
  if (floorId >= 0 && static_cast<size_t>(floorId) < currentValue.size()) return true;
  spdlog::error("floors: {} on floor {}, which has no record; nothing changes", what, floorId);
  return false;
}

int32_t FloorTimeController::GetNumCoins(int floorId) const {
  if (floorId < 0 || static_cast<size_t>(floorId) >= currentValue.size()) return 0;
  return floor_rules::WholeCoins(currentValue[static_cast<size_t>(floorId)]);
}

void FloorTimeController::AddNumCoins(int floorId, int amount) {
  if (!ValidFloor(floorId, "an add")) return;
  double& pool = currentValue[static_cast<size_t>(floorId)];
  // A negative amount takes coins away, but not below 0: 5.5 with -10 becomes 0. The floor's
  // maxCoins is not applied here.
  pool = std::max(0.0, pool + amount);
}

void FloorTimeController::SetNumCoin(int floorId, double amount) {
  if (!ValidFloor(floorId, "a set")) return;
  currentValue[static_cast<size_t>(floorId)] = std::max(0.0, amount);
}

int32_t FloorTimeController::Claim(int floorId, engine::Vec3 position) {
  if (!ValidFloor(floorId, "a claim")) return 0;
  // Read before the pool is emptied. An amount of 0 is not a special case: it still saves and
  // opens the effect.
  const int32_t amount = GetNumCoins(floorId);
  currentValue[static_cast<size_t>(floorId)] = 0;
  MarkChanged();
  spdlog::info("floors: floor {} claim {} coins", floorId, amount);
  if (GameData* data = GameData::I()) data->AddCoinWithoutEvent(amount);
  // The claim and the emptied pool reach the file together.
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
  ZelkFramework::CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup,
                                     {amount, position, std::function<void()>([] {})});
  return amount;
}

// The rate in force, with the booster state last noted by Restore or Update: 0.2 per second
// becomes 0.4 while it runs. Before Restore the booster list is empty, so the answer is 0.
double FloorTimeController::EarningRate(int floorId) const {
  FloorDataSave* record = Record();
  if (!record || floorId < 0 || static_cast<size_t>(floorId) >= record->floors.size() ||
      static_cast<size_t>(floorId) >= isBoosterTime.size())
    return 0;
  const double rate = record->floors[static_cast<size_t>(floorId)].coinSpeed;
  return isBoosterTime[static_cast<size_t>(floorId)] ? rate * floor_rules::kBoosterFactor : rate;
}
