// The player's general saved record ("GameDataSave") and the small records inside it. Field
// names and their order are the saved form: never rename or reorder them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/game_mode.h"
#include "game/data/level_state.h"

// Claimed is 0 and also the default of DailyRewardUnlock, so a newly made entry has to be set to
// Ready before it reads as such.
enum class DailyRewardState : int32_t { Claimed = 0, Ready = 1, NextDay = 2 };

// GameDataSave keeps the step reached as one of these values, so renumbering them would change
// what an existing save means.
enum class FloorTutorialStep : int32_t {
  None = 0,
  ClickBuyMore = 1,
  BuyCharacter = 2,
  CloseFloorShop = 3,
  Claim = 4,
  CloseFloorMenu = 5,
  PlayNewLevel = 6,
  Done = 7,
};
// "ClickBuyMore": the step's name, for the log.
const char* FloorTutorialStepName(FloorTutorialStep step);

// Per mode, the level numbers already marked (hand tutorial shown, or start popup shown).
struct LevelTutorialSave {
  // 0 is also the value of GameMode::Erase, so an entry left at its default can't be told from one
  // for that mode.
  int32_t mode = 0;
  std::vector<int32_t> levels;
};
ENGINE_RECORD(LevelTutorialSave, mode, levels)

// One level of the old per-mode progress lists, kept only to migrate old saves.
struct LevelUnlock {
  // The migration copies this state unchanged into the chapter's holder, so an old Unlock arrives
  // there as Unlock.
  LevelState State = LevelState::Lock;
};
ENGINE_RECORD(LevelUnlock, State)

struct DailyRewardUnlock {
  DailyRewardState State = DailyRewardState::Claimed;
};
ENGINE_RECORD(DailyRewardUnlock, State)

// The saved progress of one chapter, keyed by its chapter hash.
struct LevelUnlockHolder {
  // Aligning a holder with its chapter leaves this flag and currentLevel as they are.
  bool AdsWatched = false;
  // A copy of the configured name; progress is looked up by the hash, not by this.
  std::string chapterName;
  // One past the index of the latest normal win. GetCurrentLevelV2 does not read it but works from
  // the states below.
  int32_t currentLevel = 0;
  // Indexed by the level's position within its chapter, from 0. Once aligned, it has one entry per
  // configured level.
  std::vector<LevelState> LevelUnlockData;
};
ENGINE_RECORD(LevelUnlockHolder, AdsWatched, chapterName, currentLevel, LevelUnlockData)

using CustomChapterLevelUnlock = engine::SerializableDictionary<int32_t, LevelUnlockHolder>;

// The member initialisers are the starting values of a record made from nothing.
struct GameDataSave {
  // A static constant that is not in the ENGINE_RECORD list, so it is not one of the record's
  // saved fields.
  static constexpr int GAME_SAVE_VERSION = 3;

  // These six lists hold the old progress, one flat list per mode across its chapters.
  // CorrectCustomChapterData moves them into CustomChapterData and empties them, but they must
  // stay declared for an old save to have somewhere to load.
  std::vector<LevelUnlock> LevelUnlocksStory;
  std::vector<LevelUnlock> LevelUnlocksErase;
  std::vector<LevelUnlock> LevelUnlocksDraw;
  std::vector<LevelUnlock> LevelUnlocksXray;
  std::vector<LevelUnlock> LevelUnlocksEraseMaster;
  std::vector<LevelUnlock> LevelUnlocksWord;
  // The progress in use now. Holders appear here on first lookup, and one whose chapter has left
  // the catalogue still counts towards the highest total of levels done.
  CustomChapterLevelUnlock CustomChapterData;
  // Counts wins, not distinct levels: replays and trial wins add to it as well.
  int32_t LevelFinished = 0;
  int32_t DailyRewardCurrentDay = 0;
  std::string DailyRewardDay;
  std::vector<DailyRewardUnlock> DailyRewardUnlocks;
  int32_t Coin = 0;
  int32_t LastPlayChapter = -1;
  bool IsAcceptedPolicy = false;
  bool IsFirstPlay = true;
  bool IsRated = false;
  bool First_Open_Game = true;
  std::vector<int32_t> storyLevelSort = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int32_t> storyTutorialLevelList = {0, 1, 2};
  // Three numbers in one string, so a reader has to split it at the commas; the default parts add
  // up to 100 (20 + 10 + 70).
  std::string RewardBoxRate = "20,10,70";
  int32_t SwitchButtonPercent = 30;
  std::string CrossPromoteID = "VAi";
  bool IsTutorialXray2Scans = false;
  // Only 16 bits wide, unlike the other counters: the most it can hold is 32767.
  int16_t freeHint = 0;
  int64_t installDay = 0;
  int64_t boosterTime = 0;
  // Shares its record type with popupShowSave but is a separate list, so marking a level in one
  // leaves the other unmarked.
  std::vector<LevelTutorialSave> levelTutorialSave;
  std::vector<LevelTutorialSave> popupShowSave;
  int32_t countLevelProgress = 0;
  bool blockReward = false;
  bool blockFull = false;
  int32_t countLevelPlayed = 0;
  FloorTutorialStep floorTutorialStep = FloorTutorialStep::None;
  bool isUseFreeAdsCoin = false;
  std::string dateTimeInstallGame;
  int32_t indexBGPromoMode = 0;
  int32_t amountDayAfterInstall = 0;
  int32_t indexLevelMiniGame = 0;
  int32_t indexLevelMinigameCurrent = 0;
  int32_t amountCoinMiniGame = 0;
  int32_t amountHintMiniGame = 0;
  std::string timeMiniGame;
  bool hadUseMinigame = false;
  bool hasShowPopupMinigameInGame = false;
  std::string keyChapterNewgame;
  std::string keyChapterRecommend;
  std::string keyChapterStory;
  bool hasShowTutorialMissionPopup = false;
  bool hasShowATTAskPopup = false;
  int32_t numberClaimMission = 0;
  int32_t numberGoNowMission = 0;
  int32_t numberGetAllMission = 0;
};
// A new member must be added here as well as declared, since the macro knows only the names it is
// given.
ENGINE_RECORD(GameDataSave, LevelUnlocksStory, LevelUnlocksErase, LevelUnlocksDraw,
              LevelUnlocksXray, LevelUnlocksEraseMaster, LevelUnlocksWord, CustomChapterData,
              LevelFinished, DailyRewardCurrentDay, DailyRewardDay, DailyRewardUnlocks, Coin,
              LastPlayChapter, IsAcceptedPolicy, IsFirstPlay, IsRated, First_Open_Game,
              storyLevelSort, storyTutorialLevelList, RewardBoxRate, SwitchButtonPercent,
              CrossPromoteID, IsTutorialXray2Scans, freeHint, installDay, boosterTime,
              levelTutorialSave, popupShowSave, countLevelProgress, blockReward, blockFull,
              countLevelPlayed, floorTutorialStep, isUseFreeAdsCoin, dateTimeInstallGame,
              indexBGPromoMode, amountDayAfterInstall, indexLevelMiniGame,
              indexLevelMinigameCurrent, amountCoinMiniGame, amountHintMiniGame, timeMiniGame,
              hadUseMinigame, hasShowPopupMinigameInGame, keyChapterNewgame, keyChapterRecommend,
              keyChapterStory, hasShowTutorialMissionPopup, hasShowATTAskPopup, numberClaimMission,
              numberGoNowMission, numberGetAllMission)
