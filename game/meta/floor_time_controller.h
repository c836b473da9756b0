// The floors' coin timer: one live pool per floor, fed every frame by the floor's unlocked
// characters, credited for the time the app was closed or in the background, capped per floor,
// doubled while the floor's booster runs, and claimed into the player's coins. Every write of
// the save file carries each pool with the moment it holds earnings up to, so a kill neither
// pays a claim twice nor drops a credit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/singleton.h"

struct FloorConfig;
struct FloorDataSave;
struct FloorItemUnlockInfo;
struct FloorUnlockInfo;

class FloorTimeController : public ZelkFramework::ManualSingletonComponent<FloorTimeController> {
 public:
  // The live pool of each floor record (index = floor id), as doubles so that a frame's
  // earnings are never rounded away; the record's `coin` is its copy at the last write.
  std::vector<double> currentValue;
  // Whether the floor's booster doubles its earnings now; follows the booster's end by the
  // clock every frame.
  std::vector<bool> isBoosterTime;

  // Raised once when a floor's booster has ended.
  static inline engine::Event<int> OnEndBoosterTime;
  // Raised after a floor's rate and character count were worked out again.
  static inline engine::Event<int> OnInfoChanged;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // After the save file is loaded: the configuration, then Restore. Until then nothing earns.
  void Init();
  bool IsInited() const { return inited_; }
  // The pools from the record, with the time since each character's last time credited.
  void Restore();
  // The floor's rate and count of unlocked characters, from the configuration.
  void UpdateInfo(int floorId);

  // Whole coins of the pool (truncated toward zero, saturating at the int32 limit).
  int32_t GetNumCoins(int floorId) const;
  void AddNumCoins(int floorId, int amount);
  void SetNumCoin(int floorId, double amount);
  // Moves the pool's whole coins to the player (the fraction is dropped), shows the coin
  // flight from `position` and writes the save file. Returns the coins paid.
  int32_t Claim(int floorId, engine::Vec3 position);
  // Writes the pools and their time into the record and saves the file.
  void Save();
  float GetScale() const { return 1; }

  // Coins per second the floor earns now (booster included), for the screens.
  double EarningRate(int floorId) const;

 private:
  const FloorConfig* ConfigOf(size_t floorId) const;
  double CharacterRate(size_t floorId, const FloorItemUnlockInfo& character);
  // Credits every unlocked floor the time from its characters' last times to `now`, as a
  // closed app earns, and stamps them `now`.
  void CreditClosedTime(int64_t now, bool resumed);
  void ClampWindows(int64_t now);
  void Stamp(int64_t stamp);
  static void SnapshotHook(FloorDataSave& data);
  void Snapshot(FloorDataSave& data);
  bool ValidFloor(int floorId, const char* what) const;

  bool inited_ = false;
  bool paused_ = false;
  // While paused: the moment the pools hold earnings up to.
  int64_t pauseStamp_ = 0;
  // Unconfigured character ids already logged, as (floor << 32 | id).
  std::vector<int64_t> unknownLogged_;
  engine::Subscription unlockSub_;
};
