/*
 * Follows the player's record through its life: its JSON text, the repairs made while loading, the
 * setters that mark it changed, and a trip through the save storage. Most tests use the DataTest
 * fixture, whose fixed clock and shipped content make dates and chapter keys exact. They load a
 * text with SetData, which also repairs it, then read Data or the accessors; loading the record's
 * own text again stands for a restart. Events and the count of minigame wins owed are static
 * members of GameData and outlive a single test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "data_test_support.h"
#include "framework/save/save_game_manager.h"

namespace {

using datatest::DataTest;

// The text is compared as a whole, so renaming, moving, adding or dropping a field fails the test,
// as does a new default. The chapter map is stored as two parallel lists, _keys and _values, and
// enums are stored as numbers. These are the defaults before any repair: the daily list is empty
// here and has seven entries after a load.
constexpr const char* kDefaultRecord =
    R"({"LevelUnlocksStory":[],"LevelUnlocksErase":[],"LevelUnlocksDraw":[],"LevelUnlocksXray":[],)"
    R"("LevelUnlocksEraseMaster":[],"LevelUnlocksWord":[],"CustomChapterData":{"_keys":[],"_values":[]},)"
    R"("LevelFinished":0,"DailyRewardCurrentDay":0,"DailyRewardDay":"","DailyRewardUnlocks":[],"Coin":0,)"
    R"("LastPlayChapter":-1,"IsAcceptedPolicy":false,"IsFirstPlay":true,"IsRated":false,"First_Open_Game":true,)"
    R"("storyLevelSort":[0,1,2,3,4,5,6,7,8,9],"storyTutorialLevelList":[0,1,2],"RewardBoxRate":"20,10,70",)"
    R"("SwitchButtonPercent":30,"CrossPromoteID":"VAi","IsTutorialXray2Scans":false,"freeHint":0,"installDay":0,)"
    R"("boosterTime":0,"levelTutorialSave":[],"popupShowSave":[],"countLevelProgress":0,"blockReward":false,)"
    R"("blockFull":false,"countLevelPlayed":0,"floorTutorialStep":0,"isUseFreeAdsCoin":false,)"
    R"("dateTimeInstallGame":"","indexBGPromoMode":0,"amountDayAfterInstall":0,"indexLevelMiniGame":0,)"
    R"("indexLevelMinigameCurrent":0,"amountCoinMiniGame":0,"amountHintMiniGame":0,"timeMiniGame":"",)"
    R"("hadUseMinigame":false,"hasShowPopupMinigameInGame":false,"keyChapterNewgame":"","keyChapterRecommend":"",)"
    R"("keyChapterStory":"","hasShowTutorialMissionPopup":false,"hasShowATTAskPopup":false,"numberClaimMission":0,)"
    R"("numberGoNowMission":0,"numberGetAllMission":0})";

// A fixture that cannot be opened gives an empty text, which loads as a fresh record; the test
// using it then fails on its first differing value, such as LevelFinished.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(datatest::Fixture(name));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<DailyRewardState> States(const GameDataSave& d) {
  std::vector<DailyRewardState> out;
  for (const auto& e : d.DailyRewardUnlocks) out.push_back(e.State);
  return out;
}

TEST(GameDataSaveRecord, DefaultsInFieldOrder) {
  EXPECT_EQ(engine::json::ToText(GameDataSave{}), kDefaultRecord);
}

TEST(GameDataSaveRecord, RoundTripKeepsEveryField) {
  GameDataSave d;
  // The states are stored by number: Finish is 2, FinishTry is 4 and Lock is 0, hence [2,4,0] in
  // the text below.
  d.CustomChapterData[2004991249] = LevelUnlockHolder{
      true, "Make its through", 1, {LevelState::Finish, LevelState::FinishTry, LevelState::Lock}};
  d.DailyRewardUnlocks = {{DailyRewardState::Claimed}, {DailyRewardState::Ready}};
  d.freeHint = -2;
  // This value needs 64 bits, so it would not survive being read as a 32-bit number.
  d.installDay = 133000000000000000;
  d.floorTutorialStep = FloorTutorialStep::PlayNewLevel;
  d.popupShowSave = {{6, {5, 15}}};
  d.keyChapterStory = "Story2";
  std::string text = engine::json::ToText(d);
  EXPECT_NE(
      text.find(
          R"("CustomChapterData":{"_keys":[2004991249],"_values":[{"AdsWatched":true,)"
          R"("chapterName":"Make its through","currentLevel":1,"LevelUnlockData":[2,4,0]}]})"),
      std::string::npos)
      << text;
  GameDataSave back;
  ASSERT_TRUE(engine::json::FromText(text, back));
  // Comparing the two texts covers every written field at once, with no need for an equality
  // operator on the record.
  EXPECT_EQ(engine::json::ToText(back), text);
}

TEST_F(DataTest, FreshRecordAfterLoad) {
  data->SetData("");
  const auto& d = data->Data;
  using S = DailyRewardState;
  EXPECT_EQ(States(d), (std::vector<S>{S::Ready, S::NextDay, S::NextDay, S::NextDay, S::NextDay,
                                       S::NextDay, S::NextDay}));
  EXPECT_EQ(d.DailyRewardCurrentDay, 0);
  EXPECT_EQ(d.DailyRewardDay, Today());
  // Loading fills in the three chapter keys, which are empty in the default record. They depend on
  // the shipped content pack.
  EXPECT_EQ(d.keyChapterNewgame, "Xray1");
  EXPECT_EQ(d.keyChapterRecommend, "Word2");
  EXPECT_EQ(d.keyChapterStory, "Story1");
  // With no end stored, the cooldown reads as one that ended a year ago.
  EXPECT_EQ(data->NextMinigame(), engine::Clock::UtcNow().AddDays(-365));
  EXPECT_FALSE(d.dateTimeInstallGame.empty());
  EXPECT_FALSE(data->DataChanged()) << "load repairs reach the file with the next save";
}

TEST_F(DataTest, OldTextWithMissingAndMistypedFields) {
  data->SetData(ReadFixture("game_data/old_save.json"));
  const auto& d = data->Data;
  // Mistyped fields keep their defaults; the others load.
  EXPECT_EQ(d.Coin, 0);
  EXPECT_FALSE(d.IsRated);
  EXPECT_EQ(d.storyLevelSort, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(d.LevelFinished, 14);
  EXPECT_EQ(d.LastPlayChapter, 123456);
  EXPECT_TRUE(d.IsAcceptedPolicy);
  EXPECT_FALSE(d.IsFirstPlay);
  EXPECT_EQ(d.freeHint, 7);
  EXPECT_EQ(d.installDay, 133000000000000000);
  EXPECT_EQ(d.floorTutorialStep, FloorTutorialStep::Done);
  EXPECT_TRUE(data->IsLevelTutorialCompleted(GameMode::Draw, 1));
  // Missing fields keep their defaults.
  EXPECT_TRUE(d.First_Open_Game);
  EXPECT_EQ(d.SwitchButtonPercent, 30);
  EXPECT_EQ(d.CrossPromoteID, "VAi");
  EXPECT_EQ(d.keyChapterStory, "Story1");
  EXPECT_EQ(d.keyChapterNewgame, "Xray1");
  // A legacy element of the wrong type reads as Lock; the list waits for migration.
  ASSERT_EQ(d.LevelUnlocksDraw.size(), 3u);
  EXPECT_EQ(d.LevelUnlocksDraw[2].State, LevelState::Lock);
  // Three claimed days padded to seven, then the roll from an old date moves to day 3.
  EXPECT_EQ(d.DailyRewardUnlocks.size(), 7u);
  EXPECT_EQ(d.DailyRewardCurrentDay, 3);
  EXPECT_EQ(d.DailyRewardUnlocks[3].State, DailyRewardState::Ready);
}

TEST_F(DataTest, UnreadableTextGivesTheDefaults) {
  // Broken JSON, a list, a plain string and bytes that are not UTF-8: none of them is an object
  // holding fields.
  for (const char* text : {"{not json", "[1,2,3]", "\"GameDataSave\"", "\xff\xfe"}) {
    // A value left over from the record before would show up here: an unreadable text must replace
    // the record with defaults, not leave the old one in place. The repairs still run afterwards,
    // which gives the chapter key and the seven days.
    data->Data.Coin = 99;
    data->SetData(text);
    EXPECT_EQ(data->Data.Coin, 0) << text;
    EXPECT_EQ(data->Data.keyChapterStory, "Story1") << text;
    EXPECT_EQ(data->Data.DailyRewardUnlocks.size(), 7u) << text;
  }
}

// One stored record and what loading makes of it. storedDay and wantDay are indices from 0, so the
// seventh day is index 6, and daysAgo counts back from the fixed clock. wantDay also picks the
// expected current state out of want, so it must lie from 0 to 6.
struct RollCase {
  const char* name;
  std::vector<DailyRewardState> stored;
  int storedDay;
  int daysAgo;  // -1: no day stored
  int wantDay;
  std::vector<DailyRewardState> want;
};

// Here the roll runs as part of SetData, after the list has been brought to seven entries and the
// stored day into range. That order matters: {C, C, C} with day 2 current needs its fourth entry
// before the roll can move to index 3.
TEST_F(DataTest, DailyRewardRollAtLoad) {
  using S = DailyRewardState;
  const S C = S::Claimed, R = S::Ready, N = S::NextDay;
  // A new day does one of three things. A Claimed current day moves to the next index, a Ready one
  // stays, and a NextDay one becomes Ready in place. A stored day of 9 or -3 is first set to 0:
  // with index 0 claimed, 9 then rolls to 1, while -3 finds index 0 Ready and stays. State 7 reads
  // as NextDay, so index 1 becomes Ready without a move.
  const std::vector<RollCase> cases = {
      {"day 3 claimed yesterday moves on", {C, C, C, C, N, N, N}, 3, 1, 4, {C, C, C, C, R, N, N}},
      {"claimed today stays", {C, C, C, C, N, N, N}, 3, 0, 3, {C, C, C, C, N, N, N}},
      {"unclaimed Ready waits a week", {C, C, R, N, N, N, N}, 2, 7, 2, {C, C, R, N, N, N, N}},
      {"day 7 wraps to the first", {C, C, C, C, C, C, C}, 6, 1, 0, {R, N, N, N, N, N, N}},
      {"short list is padded before the roll", {C, C, C}, 2, 2, 3, {C, C, C, R, N, N, N}},
      {"long list is cut to seven", {C, N, N, N, N, N, N, C, C}, 0, 1, 1, {C, R, N, N, N, N, N}},
      {"bad stored day starts over", {C, N, N, N, N, N, N}, 9, 1, 1, {C, R, N, N, N, N, N}},
      {"negative stored day starts over", {R, N, N, N, N, N, N}, -3, 1, 0, {R, N, N, N, N, N, N}},
      {"no day stored: first day Ready", {C, C, N, N, N, N, N}, 4, -1, 0, {R, C, N, N, N, N, N}},
      // Old or repaired lists whose current day waits: a new day makes it due.
      {"padded day is due", {C, C, C}, 3, 1, 3, {C, C, C, R, N, N, N}},
      {"padded day waits for tomorrow", {C, C, C}, 3, 0, 3, {C, C, C, N, N, N, N}},
      {"day past the end on waiting days", {N, N, N, N, N, N, N}, 9, 1, 0, {R, N, N, N, N, N, N}},
      {"unknown state", {C, static_cast<S>(7), N, N, N, N, N}, 1, 2, 1, {C, R, N, N, N, N, N}},
  };
  for (const auto& c : cases) {
    GameDataSave stored;
    for (S s : c.stored) stored.DailyRewardUnlocks.push_back({s});
    stored.DailyRewardCurrentDay = c.storedDay;
    // An empty day text takes the path of a first launch, which makes index 0 Ready and leaves the
    // other entries alone.
    stored.DailyRewardDay = c.daysAgo < 0 ? "" : DaysAgo(c.daysAgo);
    data->SetData(engine::json::ToText(stored));
    EXPECT_EQ(data->Data.DailyRewardCurrentDay, c.wantDay) << c.name;
    EXPECT_EQ(States(data->Data), c.want) << c.name;
    EXPECT_EQ(data->GetCurrentDayDailyRewardState(), c.want[static_cast<size_t>(c.wantDay)])
        << c.name;
  }
}

TEST_F(DataTest, StoredValuesOutsideTheRecordsRangesAreClampedAtLoad) {
  struct Case {
    // The number is kept as text so that values outside the range, such as -1e30, reach the loader
    // as a file would hold them. The range runs from 0 to 32767.
    const char* freeHint;
    int16_t want;
  } hints[] = {{"-5", 0}, {"40000", 32767}, {"-1e30", 0}, {"7", 7}};
  for (const auto& c : hints) {
    data->SetData(std::string(R"({"freeHint":)") + c.freeHint + "}");
    EXPECT_EQ(data->FreeHint(), c.want) << c.freeHint;
  }
  // The valid states are 0, 1, 2 and 4, so a check against the highest value alone would let 3
  // through. 3, 9 and 255 become Lock in place, and the list keeps its length, so the other levels
  // keep their positions. The older per-mode list follows the same rule.
  data->SetData(
      R"({"CustomChapterData":{"_keys":[5],"_values":[{"LevelUnlockData":[0,1,2,3,4,9,255]}]},)"
      R"("LevelUnlocksDraw":[{"State":6},{"State":2}]})");
  using L = LevelState;
  EXPECT_EQ(
      data->Data.CustomChapterData.Find(5)->LevelUnlockData,
      (std::vector<L>{L::Lock, L::Unlock, L::Finish, L::Lock, L::FinishTry, L::Lock, L::Lock}));
  EXPECT_EQ(data->Data.LevelUnlocksDraw[0].State, L::Lock);
  EXPECT_EQ(data->Data.LevelUnlocksDraw[1].State, L::Finish);
}

TEST_F(DataTest, ClaimThenRelaunchNextDay) {
  data->SetData("");
  int raised = 0;
  // The event is static and the handler writes to a local variable, so the connection must not
  // outlast this test.
  auto sub = GameData::OnDailyRewardStateChanged.Connect([&] { ++raised; });
  data->SaveClaimDailyReward();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(data->DataChanged());
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), DailyRewardState::Claimed);
  std::string saved = engine::json::ToText(data->Data);

  // A restart on the day of the claim keeps the reward Claimed, so it cannot be collected twice.
  data->SetData(saved);  // same day
  EXPECT_EQ(data->Data.DailyRewardCurrentDay, 0);
  // One day later the same text is loaded again. Only the date differs, so the move to index 1
  // comes from the roll alone.
  engine::Clock::Advance(86400);
  data->SetData(saved);
  EXPECT_EQ(data->Data.DailyRewardCurrentDay, 1);
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), DailyRewardState::Ready);
}

TEST_F(DataTest, CoinsSaturateAndRaiseTheEvent) {
  data->SetData("");
  int raised = 0;
  auto sub = GameData::OnCoinChanged.Connect([&] { ++raised; });
  data->SetCoin(30);
  EXPECT_EQ(raised, 0) << "setting coins raises nothing";
  data->AddCoin(-50);
  EXPECT_EQ(data->Coin(), -20) << "spending has no funds check";
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(),
                    kMin = std::numeric_limits<int32_t>::min();
  // The sum would pass the limit by 5. Wrapping around would turn a full purse into a large debt,
  // so the balance stops at the limit, and likewise at the lower end.
  data->SetCoin(kMax - 5);
  data->AddCoin(10);
  EXPECT_EQ(data->Coin(), kMax);
  data->SetCoin(kMin + 5);
  data->AddCoin(-10);
  EXPECT_EQ(data->Coin(), kMin);
  // One for each of the three AddCoin calls, including the two that were cut off at a limit; the
  // SetCoin calls add nothing.
  EXPECT_EQ(raised, 3);
}

TEST_F(DataTest, FreeHintsStayInRange) {
  // The setter takes an int but the count ends at the int16 maximum. Plain narrowing would turn
  // 40000 into -25536, so the value has to be clamped first.
  const std::pair<int, int> cases[] = {
      {5, 5}, {-1, 0}, {40000, 32767}, {32767, 32767}, {-70000, 0}};
  for (auto [set, want] : cases) {
    data->SetFreeHint(set);
    EXPECT_EQ(data->FreeHint(), want) << set;
  }
}

TEST_F(DataTest, EveryWriteMarksTheRecordChanged) {
  using Write = void (*)(GameData&);
  const std::pair<const char*, Write> writes[] = {
      {"FirstOpenGame", [](GameData& g) { g.SetFirstOpenGame(false); }},
      {"IsTutorialXray2Scans", [](GameData& g) { g.SetIsTutorialXray2Scans(true); }},
      {"FreeHint", [](GameData& g) { g.SetFreeHint(40000); }},
      {"AddCoin", [](GameData& g) { g.AddCoin(5); }},
      {"InstallDay", [](GameData& g) { g.SetInstallDay(engine::Clock::Now()); }},
      {"UseMinigame", [](GameData& g) { g.UseMinigame(172800); }},
      {"MarkPopupShowed", [](GameData& g) { g.MarkPopupShowed(GameMode::Story, 5); }},
      {"KeyChapterStory", [](GameData& g) { g.SetKeyChapterStory("Story2"); }},
  };
  for (auto [name, write] : writes) {
    data->SetData("");
    // The flag is cleared before each write, so a mark can come only from the setter under test
    // and not from the load or the write before.
    data->SetDataChanged(false);
    write(*data);
    EXPECT_TRUE(data->DataChanged()) << name;
  }
}

TEST_F(DataTest, TutorialMarksCreateTheModeEntry) {
  data->SetData("");
  // Asking is not a pure read: when the mode has no entry yet, the question adds an empty one and
  // marks the record changed. Draw is stored as mode 1.
  EXPECT_FALSE(data->IsLevelTutorialCompleted(GameMode::Draw, 0));
  ASSERT_EQ(data->Data.levelTutorialSave.size(), 1u);
  EXPECT_EQ(data->Data.levelTutorialSave[0].mode, 1);
  EXPECT_TRUE(data->Data.levelTutorialSave[0].levels.empty());
  EXPECT_TRUE(data->DataChanged());
  data->MarkIsTutorial(GameMode::Draw, 0);
  EXPECT_TRUE(data->IsLevelTutorialCompleted(GameMode::Draw, 0));
  EXPECT_FALSE(data->IsLevelTutorialCompleted(GameMode::Erase, 0));
  // The popup marks are a list of their own.
  EXPECT_FALSE(data->IsPopupShowed(GameMode::Draw, 0));
  // Marking has to create the mode's entry itself, since no question has done so for Story.
  data->MarkPopupShowed(GameMode::Story, 5);  // without asking first
  EXPECT_TRUE(data->IsPopupShowed(GameMode::Story, 5));
}

TEST_F(DataTest, InstallDayAndShuffle) {
  data->SetData("");
  EXPECT_TRUE(data->CanShuffleMode()) << "an unset install day reads as 1601";
  // One second short of 24 hours is not enough, although the calendar date has already changed;
  // exactly one day is. The rule counts elapsed time, unlike the daily reward, which compares
  // dates.
  data->SetInstallDay(engine::Clock::Now().AddSeconds(-86399));
  EXPECT_FALSE(data->CanShuffleMode());
  data->SetInstallDay(engine::Clock::Now().AddDays(-1));
  EXPECT_TRUE(data->CanShuffleMode());
  auto now = engine::Clock::Now();
  data->SetInstallDay(now);
  // The install day is kept to the tick, with no rounding to seconds or to a date.
  EXPECT_EQ(data->InstallDay().ticks(), now.ticks());
}

TEST_F(DataTest, MinigameCooldownSurvivesReload) {
  data->SetData("");
  data->UseMinigame(172800);
  auto end = data->NextMinigame();
  // 172800 seconds are two days. The stored text holds whole seconds, and the fixed clock has no
  // fraction, so the end compares equal after the reload too.
  EXPECT_EQ(end, engine::Clock::UtcNow().AddSeconds(172800));
  data->SetData(engine::json::ToText(data->Data));
  EXPECT_EQ(data->NextMinigame(), end);
}

TEST_F(DataTest, MinigameEndIsStoredAsIsoUtcAndReadInBothForms) {
  data->SetData("");
  data->UseMinigame(172800);
  EXPECT_EQ(data->Data.timeMiniGame, "2024-05-12T12:00:00Z");

  // Replaces only the stored end and sends the record through its text, as a restart would. It
  // starts from the current record, so the other fields carry over between calls.
  const auto reloadWith = [&](const std::string& text) {
    auto record = data->Data;
    record.timeMiniGame = text;
    data->SetData(engine::json::ToText(record));
    return data->NextMinigame();
  };
  const auto end = engine::DateTime::FromCivil(2025, 1, 17, 10, 0, 0, engine::DateTimeKind::Utc);
  EXPECT_EQ(reloadWith("2025-01-17T10:00:00Z"), end);
  EXPECT_EQ(reloadWith("01/17/2025 10:00:00"), end) << "the older text, as UTC";

  // Another language and region read the same end.
  engine::PlatformConfig config = engine::Platform::config();
  // The current configuration is copied and then changed, because Configure takes a whole one;
  // starting from an empty one would lose the data and assets folders.
  config.language = "de";
  config.region = "DE";
  engine::Platform::Configure(config);
  EXPECT_EQ(reloadWith("2025-01-17T10:00:00Z"), end);

  // Day first with dots, a space in place of the T with no Z, and a day that February does not
  // have.
  for (const char* bad : {"17.01.2025 10:00", "2025-01-17 10:00:00", "2025-02-30T10:00:00Z"}) {
    // An unreadable end must not lie in the future, or the player would wait on a cooldown that
    // was never set.
    EXPECT_LT(reloadWith(bad), engine::Clock::UtcNow()) << bad << ": a past end";
    engine::DateTime stored;
    EXPECT_TRUE(engine::DateTime::TryParseIsoUtc(data->Data.timeMiniGame, stored))
        << "rewritten as ISO UTC";
  }
}

TEST_F(DataTest, MinigameCountersClampedAndPendingCountRestoredAtLoad) {
  auto record = GameDataSave{};
  // The level index 7 is cut to 3 and the current index 5 to 2. The coin amount of 100 is within
  // range and stays, while the negative hint amount becomes 0.
  record.indexLevelMiniGame = 7;
  record.indexLevelMinigameCurrent = 5;
  record.amountCoinMiniGame = 100;
  record.amountHintMiniGame = -3;
  // This counter is static and keeps its value between tests. Setting it to 0 first shows that the
  // 2 below comes from the load.
  GameData::minigameWonSinceClaim = 0;
  data->SetData(engine::json::ToText(record));
  EXPECT_EQ(data->IndexLevelMinigame(), 3);
  EXPECT_EQ(data->IndexLevelMinigameCurrent(), 2);
  EXPECT_EQ(data->AmountCoinMinigame(), 100);
  EXPECT_EQ(data->AmountHintMinigame(), 0);
  EXPECT_EQ(GameData::minigameWonSinceClaim, 2) << "two wins owed survive a restart";

  record = GameDataSave{};
  record.indexLevelMinigameCurrent = -1;
  data->SetData(engine::json::ToText(record));
  EXPECT_EQ(data->IndexLevelMinigameCurrent(), 0);
  // The load overwrites the 2 left by the record before, so wins owed to one record do not carry
  // into another.
  EXPECT_EQ(GameData::minigameWonSinceClaim, 0);
}

TEST_F(DataTest, SavedThroughTheSaveStorage) {
  auto& storage = ZelkFramework::SaveGameManager::I();
  // The record is registered before the first Load, so that the storage can hand it the saved
  // text, or none.
  data->RegisterSaveData();
  storage.Load(true, false, true);
  EXPECT_EQ(data->Data.keyChapterStory, "Story1") << "nothing saved yet: the repaired defaults";
  data->AddCoin(250);
  data->SetFirstOpenGame(false);
  storage.Save(true, false, true);
  storage.Flush();
  EXPECT_FALSE(data->DataChanged());
  // Puts the record back to its defaults in memory, so the 250 coins can come only from the
  // storage.
  data->SetData("");
  storage.Load(true, false, true);
  EXPECT_EQ(data->Coin(), 250);
  EXPECT_FALSE(data->FirstOpenGame());
  // The storage is a single shared object, so what was saved here is removed before another test
  // can load it.
  storage.DeleteAll();
}

TEST(GameDataModes, LockedAndDisabled) {
  // Disabled is the narrower set: Tap and Move are both locked and disabled, while Hidden and
  // WhoIs are only locked. The loop covers every mode, so a newly added one is expected to be open
  // until it is listed here.
  for (int m = 0; m < kGameModeCount; ++m) {
    auto mode = static_cast<GameMode>(m);
    bool locked = mode == GameMode::Hidden || mode == GameMode::WhoIs || mode == GameMode::Tap ||
                  mode == GameMode::Move;
    EXPECT_EQ(GameData::IsModeLocked(mode), locked) << GameModeName(mode);
    EXPECT_EQ(GameData::IsModeDisable(mode), mode == GameMode::Tap || mode == GameMode::Move)
        << GameModeName(mode);
  }
}

}  // namespace
