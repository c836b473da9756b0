/*
 * Loads, repairs and changes the player's saved record. SetData replaces the whole record and then
 * runs the repairs, so later code works on values within their ranges. Setters go through Write,
 * which stores the value and sets the changed flag together; code here that edits a list in place
 * has to set the flag itself. The minigame's end and the install date are also held as parsed
 * times beside their saved texts, and the two forms are set together.
 */
#include "game/data/game_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "framework/utility/utility.h"
#include "game/data/daily_reward.h"
#include "game/data/global_info.h"

const std::vector<GameMode> GameData::CurLockMode = {GameMode::Hidden, GameMode::WhoIs};
const std::vector<GameMode> GameData::CurDisableMode = {GameMode::Tap, GameMode::Move};

engine::json::Json GameData::GetData() { return engine::json::Write(Data); }

void GameData::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

// Replaces Data as a whole, so references taken into the old record's lists must not be used
// afterwards.
void GameData::SetData(const std::string& data) {
  Data = ZelkFramework::ReadSavedRecord<GameDataSave>(data, kSaveName);
  RepairAfterLoad();
}

void GameData::RepairAfterLoad() {
  // Pads or cuts the seven days, repairs the current day, then rolls the cycle.
  RollDailyReward();
  ClampLoadedValues();

  engine::DateTime parsed;
  // A text that does not parse is replaced by the current local time, and the record gets the same
  // moment as text.
  if (engine::DateTime::TryParse(Data.dateTimeInstallGame, parsed, engine::DateTimeKind::Local)) {
    DateTimeInstallGame = parsed;
  } else {
    DateTimeInstallGame = engine::Clock::Now();
    Data.dateTimeInstallGame = DateTimeInstallGame.ToString();
  }
  ReadMinigameEnd();

  // Only empty keys get a default; a key that was saved or set earlier stays.
  if (Data.keyChapterNewgame.empty()) Data.keyChapterNewgame = "Xray1";
  if (Data.keyChapterRecommend.empty()) Data.keyChapterRecommend = "Word2";
  if (Data.keyChapterStory.empty()) Data.keyChapterStory = "Story1";
}

void GameData::ReadMinigameEnd() {
  // ISO UTC, or the older "MM/dd/yyyy HH:mm:ss" text (also UTC): neither depends on the
  // language or region, so a change of either never moves the window's end.
  engine::DateTime parsed;
  // ISO is tried first and the older form only if that fails. On success the saved text stays as
  // it was read, so an older text keeps its form until a new window is written.
  if (engine::DateTime::TryParseIsoUtc(Data.timeMiniGame, parsed) ||
      engine::DateTime::TryParse(Data.timeMiniGame, parsed, engine::DateTimeKind::Utc)) {
    nextMinigame_ = parsed;
    return;
  }
  // An empty text takes the same fallback without a warning, since it holds no damaged value.
  if (!Data.timeMiniGame.empty())
    spdlog::warn("{}: minigame end \"{}\" is not a date; the window counts as over", kSaveName,
                 Data.timeMiniGame);
  // An end a year in the past makes the window count as over, and the ISO text written next lets
  // the following load of this record parse it directly.
  nextMinigame_ = ZelkFramework::Utility::GetCurrentTime().AddDays(-365);
  Data.timeMiniGame = nextMinigame_.ToIsoUtcString();
}

void GameData::ClampMinigameCounters() {
  // Logs and writes only when the value lies outside its range: a saved IndexLevelMinigame of 5
  // becomes 3, while 2 passes silently.
  auto clamp = [](const char* name, int32_t& value, int32_t lo, int32_t hi) {
    const int32_t fixed = std::clamp(value, lo, hi);
    if (fixed == value) return;
    spdlog::info("minigame: saved {} {} clamped to {}", name, value, fixed);
    value = fixed;
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  clamp("IndexLevelMinigame", Data.indexLevelMiniGame, 0, 3);
  clamp("IndexLevelMinigameCurrent", Data.indexLevelMinigameCurrent, 0, 2);
  clamp("AmountCoinMinigame", Data.amountCoinMiniGame, 0, kMax);
  clamp("AmountHintMinigame", Data.amountHintMiniGame, 0, kMax);
  // Needs the clamp above, so the count cannot be negative. The division rounds down: at 50 coins
  // a win, 120 pending coins restore 2 wins. The lower bound of 1 prevents a division by zero when
  // the configured amount is 0.
  minigameWonSinceClaim =
      Data.amountCoinMiniGame / std::max<int32_t>(1, GlobalInfo::amountCoinMinigame);
  if (minigameWonSinceClaim > 0)
    spdlog::info("minigame: pending count restored to {}", minigameWonSinceClaim);
}

void GameData::ClampLoadedValues() {
  ClampMinigameCounters();
  // The setter keeps hints in range; a stored text may not have gone through it.
  if (Data.freeHint < 0) {
    spdlog::warn("{}: free hint count {} is negative; 0 is used", kSaveName, Data.freeHint);
    Data.freeHint = 0;
  }
  // Counted over all lists so that a damaged record gives one warning, not one per level.
  int unknown = 0;
  auto repair = [&unknown](LevelState& state) {
    // An enum read from a file can hold a number that names no state; locking such a level keeps
    // it from counting as won.
    if (state != LevelState::Lock && state != LevelState::Unlock && state != LevelState::Finish &&
        state != LevelState::FinishTry) {
      state = LevelState::Lock;
      ++unknown;
    }
  };
  for (auto& [hash, holder] : Data.CustomChapterData)
    for (LevelState& state : holder.LevelUnlockData) repair(state);
  // The old per-mode lists are repaired as well, because CorrectCustomChapterData migrates
  // progress from them.
  for (auto* legacy :
       {&Data.LevelUnlocksStory, &Data.LevelUnlocksErase, &Data.LevelUnlocksDraw,
        &Data.LevelUnlocksXray, &Data.LevelUnlocksEraseMaster, &Data.LevelUnlocksWord})
    for (LevelUnlock& level : *legacy) repair(level.State);
  if (unknown > 0)
    spdlog::warn("{}: {} level states are not known states; they read as locked", kSaveName,
                 unknown);
}

void GameData::RollDailyReward() { daily_reward::Roll(Data, engine::Clock::Now()); }

void GameData::SetFreeHint(int value) {
  // The clamp has to come before the narrowing cast: 40000 is stored as 32767 and -5 as 0, whereas
  // casting 40000 directly would give -25536.
  Write(Data.freeHint, static_cast<int16_t>(std::clamp(
                           value, 0, static_cast<int>(std::numeric_limits<int16_t>::max()))));
}

engine::DateTime GameData::InstallDay() const {
  return engine::DateTime::FromFileTime(Data.installDay);
}

void GameData::SetInstallDay(const engine::DateTime& local) {
  Write(Data.installDay, local.ToFileTime());
}

int32_t GameData::SaturatingAdd(int32_t coins, int64_t amount) {
  // Far enough to saturate either way, and small enough that the sum cannot overflow.
  constexpr int64_t kReach = int64_t{1} << 40;
  // The sum is made in 64 bits and cut afterwards: 2147483600 + 100 gives 2147483647. Zero is no
  // lower limit here: 10 coins and an amount of -30 give -20.
  int64_t sum = static_cast<int64_t>(coins) + std::clamp<int64_t>(amount, -kReach, kReach);
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

const char* FloorTutorialStepName(FloorTutorialStep step) {
  // There is no default case, so a compiler that checks switches over enums can point out a step
  // added without a name. A value outside the enum falls through to "unknown".
  switch (step) {
    case FloorTutorialStep::None:
      return "None";
    case FloorTutorialStep::ClickBuyMore:
      return "ClickBuyMore";
    case FloorTutorialStep::BuyCharacter:
      return "BuyCharacter";
    case FloorTutorialStep::CloseFloorShop:
      return "CloseFloorShop";
    case FloorTutorialStep::Claim:
      return "Claim";
    case FloorTutorialStep::CloseFloorMenu:
      return "CloseFloorMenu";
    case FloorTutorialStep::PlayNewLevel:
      return "PlayNewLevel";
    case FloorTutorialStep::Done:
      return "Done";
  }
  return "unknown";
}

void GameData::SetFloorTutorialStep(::FloorTutorialStep v) {
  // Compared before the write, since afterwards the two would be equal. Setting the current step
  // again logs nothing but still marks the record changed.
  if (v != Data.floorTutorialStep) spdlog::info("floor tutorial: {}", FloorTutorialStepName(v));
  Write(Data.floorTutorialStep, v);
}

void GameData::AddCoinWithoutEvent(int32_t amount) {
  Write(Data.Coin, SaturatingAdd(Data.Coin, amount));
}

void GameData::AddCoin(int32_t amount) {
  AddCoinWithoutEvent(amount);
  // Raised after the new total is stored, so a listener that reads Coin() sees it.
  OnCoinChanged.Invoke();
}

DailyRewardState GameData::GetCurrentDayDailyRewardState() const {
  // The cast turns a negative day into a huge index, so this one comparison catches both ends, and
  // such a day reads as NextDay.
  auto i = static_cast<size_t>(Data.DailyRewardCurrentDay);
  if (i >= Data.DailyRewardUnlocks.size()) return DailyRewardState::NextDay;
  return Data.DailyRewardUnlocks[i].State;
}

void GameData::SaveClaimDailyReward() {
  auto i = static_cast<size_t>(Data.DailyRewardCurrentDay);
  // With a day outside the list no state changes, but the claim date is still stored and the event
  // still raised. The event comes last, so listeners find both state and date updated.
  if (i < Data.DailyRewardUnlocks.size())
    Data.DailyRewardUnlocks[i].State = DailyRewardState::Claimed;
  SetDailyRewardDay(engine::Clock::Now());
  dataChanged_ = true;
  OnDailyRewardStateChanged.Invoke();
}

void GameData::SetDailyRewardDay(const engine::DateTime& localDay) {
  Write(Data.DailyRewardDay, localDay.ToIsoDateString());
}

// True for modes on either list, so a disabled mode such as Tap also counts as locked;
// IsModeDisable tells the two apart.
bool GameData::IsModeLocked(GameMode mode) {
  auto in = [mode](const std::vector<GameMode>& list) {
    return std::find(list.begin(), list.end(), mode) != list.end();
  };
  return in(CurLockMode) || in(CurDisableMode);
}

bool GameData::IsModeDisable(GameMode mode) {
  return std::find(CurDisableMode.begin(), CurDisableMode.end(), mode) != CurDisableMode.end();
}

bool GameData::CanShuffleMode() const {
  // Counts 24 elapsed hours, not a change of date: installed at 20:00, the answer turns true at
  // 20:00 the next day. An install day of 0 lies in 1601 and gives true at once.
  return engine::Clock::Now().SecondsSince(InstallDay()) >= 86400.0;
}

// The reference points into the list, and a later call that adds an entry may move it, so use it
// at once and do not keep it.
LevelTutorialSave& GameData::MarksFor(std::vector<LevelTutorialSave>& list, GameMode mode) {
  for (auto& entry : list)
    if (entry.mode == static_cast<int32_t>(mode)) return entry;
  list.push_back(LevelTutorialSave{static_cast<int32_t>(mode), {}});
  dataChanged_ = true;
  return list.back();
}

// Not a pure query: asking about a mode without an entry adds an empty one through MarksFor and
// marks the record changed.
bool GameData::IsMarked(std::vector<LevelTutorialSave>& list, GameMode mode, int level) {
  const auto& levels = MarksFor(list, mode).levels;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void GameData::Mark(std::vector<LevelTutorialSave>& list, GameMode mode, int level) {
  // Appends without looking for the level first, so marking it twice stores it twice; IsMarked
  // gives the same answer either way.
  MarksFor(list, mode).levels.push_back(level);
  // MarksFor sets the flag only when it adds an entry, so a level added to an existing entry needs
  // it set here.
  dataChanged_ = true;
}

bool GameData::IsLevelTutorialCompleted(GameMode mode, int level) {
  return IsMarked(Data.levelTutorialSave, mode, level);
}
void GameData::MarkIsTutorial(GameMode mode, int level) {
  Mark(Data.levelTutorialSave, mode, level);
}
bool GameData::IsPopupShowed(GameMode mode, int level) {
  return IsMarked(Data.popupShowSave, mode, level);
}
void GameData::MarkPopupShowed(GameMode mode, int level) { Mark(Data.popupShowSave, mode, level); }

void GameData::UseMinigame(double countdownTime) {
  // The parsed time serves NextMinigame() in this session, and the text lets ReadMinigameEnd
  // restore it after a restart. A countdown of 3600 at 10:00 UTC stores 11:00 UTC in both.
  nextMinigame_ = ZelkFramework::Utility::GetCurrentTime().AddSeconds(countdownTime);
  Write(Data.timeMiniGame, nextMinigame_.ToIsoUtcString());
  spdlog::info("minigame: window open until {}", Data.timeMiniGame);
}
