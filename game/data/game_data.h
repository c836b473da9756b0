// The owner of the player's general state: coins, hints, chapter progress, the seven-day daily
// reward, tutorial and popup marks, minigame counters and the values remote configuration
// leaves in force. Saved as the record "GameDataSave"; every setter marks it changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "game/data/chapter_config.h"
#include "game/data/game_data_save.h"

class GameData : public ZelkFramework::ManualSingletonComponent<GameData>,
                 public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "GameDataSave";

  GameDataSave Data;
  // Install date (local), from the record at load.
  engine::DateTime DateTimeInstallGame;

  // Raised by AddCoin, and by the coin-flight effect when its first coin lands.
  static inline engine::Event<> OnCoinChanged;
  static inline engine::Event<> OnDailyRewardStateChanged;
  static inline engine::Event<> OnAdsCoinUsed;
  // Modes shown as coming soon, and modes turned off.
  static const std::vector<GameMode> CurLockMode;
  static const std::vector<GameMode> CurDisableMode;
  // Set by every level start and by the home screen's first in-progress refresh; not saved.
  static inline bool HasPushLastModePopup = false;
  // Minigame levels won since the last reward claim: not saved, restored at load from the
  // pending coins so that a restart between two wins still pays for both.
  static inline int32_t minigameWonSinceClaim = 0;

  // ISaveData.
  engine::json::Json GetData() override;
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  // Properties over Data.
  int32_t Coin() const { return Data.Coin; }
  void SetCoin(int32_t v) { Write(Data.Coin, v); }
  int32_t LastPlayChapter() const { return Data.LastPlayChapter; }
  void SetLastPlayChapter(int32_t v) { Write(Data.LastPlayChapter, v); }
  ::FloorTutorialStep FloorTutorialStep() const { return Data.floorTutorialStep; }
  // Logs each change ("floor tutorial: ClickBuyMore").
  void SetFloorTutorialStep(::FloorTutorialStep v);
  int32_t CountLevelPlayed() const { return Data.countLevelPlayed; }
  void SetCountLevelPlayed(int32_t v) { Write(Data.countLevelPlayed, v); }
  int32_t CountLevelProgress() const { return Data.countLevelProgress; }
  void SetCountLevelProgress(int32_t v) { Write(Data.countLevelProgress, v); }
  const std::string& CrossPromoteID() const { return Data.CrossPromoteID; }
  void SetCrossPromoteID(std::string v) { Write(Data.CrossPromoteID, std::move(v)); }
  const std::string& RewardBoxRate() const { return Data.RewardBoxRate; }
  void SetRewardBoxRate(std::string v) { Write(Data.RewardBoxRate, std::move(v)); }
  int32_t SwitchButtonPercent() const { return Data.SwitchButtonPercent; }
  void SetSwitchButtonPercent(int32_t v) { Write(Data.SwitchButtonPercent, v); }
  int32_t IndexBGPromoMode() const { return Data.indexBGPromoMode; }
  void SetIndexBGPromoMode(int32_t v) { Write(Data.indexBGPromoMode, v); }
  int32_t AmountDayAfterInstall() const { return Data.amountDayAfterInstall; }
  void SetAmountDayAfterInstall(int32_t v) { Write(Data.amountDayAfterInstall, v); }
  int32_t IndexLevelMinigame() const { return Data.indexLevelMiniGame; }
  void SetIndexLevelMinigame(int32_t v) { Write(Data.indexLevelMiniGame, v); }
  int32_t IndexLevelMinigameCurrent() const { return Data.indexLevelMinigameCurrent; }
  void SetIndexLevelMinigameCurrent(int32_t v) { Write(Data.indexLevelMinigameCurrent, v); }
  int32_t AmountCoinMinigame() const { return Data.amountCoinMiniGame; }
  void SetAmountCoinMinigame(int32_t v) { Write(Data.amountCoinMiniGame, v); }
  int32_t AmountHintMinigame() const { return Data.amountHintMiniGame; }
  void SetAmountHintMinigame(int32_t v) { Write(Data.amountHintMiniGame, v); }
  bool HadUseMinigame() const { return Data.hadUseMinigame; }
  void SetHadUseMinigame(bool v) { Write(Data.hadUseMinigame, v); }
  bool HasShowPopupMinigameInGame() const { return Data.hasShowPopupMinigameInGame; }
  void SetHasShowPopupMinigameInGame(bool v) { Write(Data.hasShowPopupMinigameInGame, v); }
  const std::string& KeyChapterStory() const { return Data.keyChapterStory; }
  void SetKeyChapterStory(std::string v) { Write(Data.keyChapterStory, std::move(v)); }
  const std::string& KeyChapterNewgame() const { return Data.keyChapterNewgame; }
  void SetKeyChapterNewgame(std::string v) { Write(Data.keyChapterNewgame, std::move(v)); }
  const std::string& KeyChapterRecommend() const { return Data.keyChapterRecommend; }
  void SetKeyChapterRecommend(std::string v) { Write(Data.keyChapterRecommend, std::move(v)); }
  bool HasShowTutorialMissionPopup() const { return Data.hasShowTutorialMissionPopup; }
  void SetHasShowTutorialMissionPopup(bool v) { Write(Data.hasShowTutorialMissionPopup, v); }
  bool HasShowATTaskPopup() const { return Data.hasShowATTAskPopup; }
  void SetHasShowATTaskPopup(bool v) { Write(Data.hasShowATTAskPopup, v); }
  int32_t NumberCliamMission() const { return Data.numberClaimMission; }
  void SetNumberCliamMission(int32_t v) { Write(Data.numberClaimMission, v); }
  int32_t NumberGoNowMission() const { return Data.numberGoNowMission; }
  void SetNumberGoNowMission(int32_t v) { Write(Data.numberGoNowMission, v); }
  int32_t NumberGetAllMission() const { return Data.numberGetAllMission; }
  void SetNumberGetAllMission(int32_t v) { Write(Data.numberGetAllMission, v); }
  int32_t LevelFinished() const { return Data.LevelFinished; }

  // Fields other screens set; the setters mark the record changed so no write waits for an
  // unrelated change to reach the file.
  bool IsAcceptedPolicy() const { return Data.IsAcceptedPolicy; }
  void SetIsAcceptedPolicy(bool v) { Write(Data.IsAcceptedPolicy, v); }
  bool IsFirstPlay() const { return Data.IsFirstPlay; }
  void SetIsFirstPlay(bool v) { Write(Data.IsFirstPlay, v); }
  bool IsRated() const { return Data.IsRated; }
  void SetIsRated(bool v) { Write(Data.IsRated, v); }
  bool FirstOpenGame() const { return Data.First_Open_Game; }
  void SetFirstOpenGame(bool v) { Write(Data.First_Open_Game, v); }
  bool IsTutorialXray2Scans() const { return Data.IsTutorialXray2Scans; }
  void SetIsTutorialXray2Scans(bool v) { Write(Data.IsTutorialXray2Scans, v); }
  bool IsUseFreeAdsCoin() const { return Data.isUseFreeAdsCoin; }
  void SetIsUseFreeAdsCoin(bool v) { Write(Data.isUseFreeAdsCoin, v); }
  bool BlockReward() const { return Data.blockReward; }
  void SetBlockReward(bool v) { Write(Data.blockReward, v); }
  bool BlockFull() const { return Data.blockFull; }
  void SetBlockFull(bool v) { Write(Data.blockFull, v); }
  const std::vector<int32_t>& StoryLevelSort() const { return Data.storyLevelSort; }
  void SetStoryLevelSort(std::vector<int32_t> v) { Write(Data.storyLevelSort, std::move(v)); }
  const std::vector<int32_t>& StoryTutorialLevelList() const { return Data.storyTutorialLevelList; }
  void SetStoryTutorialLevelList(std::vector<int32_t> v) {
    Write(Data.storyTutorialLevelList, std::move(v));
  }

  // Free hints, kept within 0..32767 (the saved field is 16-bit).
  int FreeHint() const { return Data.freeHint; }
  void SetFreeHint(int value);
  // The first play's moment, local; 0 in the record reads as 1601-01-01.
  engine::DateTime InstallDay() const;
  void SetInstallDay(const engine::DateTime& local);
  // End of the minigame cooldown (UTC); the setter touches neither the record nor its flag.
  engine::DateTime NextMinigame() const { return nextMinigame_; }
  void SetNextMinigame(const engine::DateTime& utc) { nextMinigame_ = utc; }

  // Adds (or, negative, spends) coins, saturating at the 32-bit limits; raises OnCoinChanged.
  void AddCoin(int32_t amount);
  // The same add without the event: the coin-flight effect raises it when its coins land.
  void AddCoinWithoutEvent(int32_t amount);
  // int32 coins plus an amount, saturating at the int32 limits.
  static int32_t SaturatingAdd(int32_t coins, int64_t amount);
  // Marks the record changed; the save storage writes it at its next save.
  void Save() { dataChanged_ = true; }
  DailyRewardState GetCurrentDayDailyRewardState() const;
  void SaveClaimDailyReward();
  // The day of the last daily reward, kept as the ISO local date ("2025-01-15").
  void SetDailyRewardDay(const engine::DateTime& localDay);
  static bool IsModeLocked(GameMode mode);
  static bool IsModeDisable(GameMode mode);
  // At least one whole day since installation.
  bool CanShuffleMode() const;
  bool IsLevelTutorialCompleted(GameMode mode, int level);
  void MarkIsTutorial(GameMode mode, int level);
  bool IsPopupShowed(GameMode mode, int level);
  void MarkPopupShowed(GameMode mode, int level);
  // Starts the minigame's window of `countdownTime` seconds from now (UTC), stored as an ISO
  // UTC text.
  void UseMinigame(double countdownTime);

  // Chapter progress.
  // The chapter's holder; one aligned to the chapter is created if alignment has not made it.
  LevelUnlockHolder& GetUnlockInfo(const ChapterConfigItem& chapter);
  std::vector<LevelState>& GetLevelUnlocks(const ChapterConfigItem& chapter);
  // Lock for an index outside the chapter.
  LevelState GetStateLevel(const ChapterConfigItem& chapter, int levelIndex);
  // The first level not yet won; the last index when all are won, -1 for no levels.
  int GetCurrentLevelV2(const ChapterConfigItem& chapter);
  int GetCurrentLevelV2Completed(const ChapterConfigItem& chapter);
  void FinishLevel(const ChapterConfigItem& chapter, int levelIndex, bool isTryMode);
  // Aligns saved progress with the catalogue and migrates the old per-mode lists.
  void CorrectCustomChapterData();
  void SaveLevelCompatibleCheck(GameMode mode, const std::vector<LevelUnlock>& oldSave);
  // Raises "max_stage" in the key-value store to the number of levels won.
  void UpdateMaxLevelPlayed();

  static constexpr const char* kMaxStageKey = "max_stage";

 private:
  template <class T, class V>
  void Write(T& field, V&& value) {
    field = std::forward<V>(value);
    dataChanged_ = true;
  }
  void RepairAfterLoad();
  void RollDailyReward();
  // Stored values outside what the record allows: hints below 0, unknown level states.
  void ClampLoadedValues();
  void ClampMinigameCounters();
  void ReadMinigameEnd();
  // The mode's entry, added (and the record marked) when missing.
  LevelTutorialSave& MarksFor(std::vector<LevelTutorialSave>& list, GameMode mode);
  bool IsMarked(std::vector<LevelTutorialSave>& list, GameMode mode, int level);
  void Mark(std::vector<LevelTutorialSave>& list, GameMode mode, int level);

  engine::DateTime nextMinigame_;
};
