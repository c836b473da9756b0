/*
 * Checks how the chapter catalogue is joined with the player's save. A test loads a save text with
 * SetData, then BuildChapterData turns assets made in memory into the static catalogue and fits
 * the save's level states to it, and the checks read both sides. SetData has to come before the
 * build, since migration, alignment and the raised counters work on the save held at that moment.
 * A chapter is found in the save by the hash of its name, which is why names, and the hash itself,
 * matter as much as the level counts.
 */
#include <gtest/gtest.h>

#include "data_test_support.h"
#include "engine/platform/key_value_store.h"
#include "game/data/chapter_hash.h"

namespace {

using datatest::Chapter;
using datatest::DataTest;
using datatest::FullAssets;
using datatest::MakeAssets;
using L = LevelState;

// Keeps the order of the list, so the comparisons below pin the sequence of a row as well as its
// members. The pointers must not be null.
std::vector<std::string> Keys(const std::vector<ChapterConfigItem*>& list) {
  std::vector<std::string> out;
  for (auto* c : list) out.push_back(c->ChapterKey);
  return out;
}

TEST_F(DataTest, CuratedRowsAndUnlockByAds) {
  data->SetData("");
  GlobalInfo::BuildChapterData(FullAssets(4), {});
  EXPECT_EQ(Keys(GlobalInfo::CustomChapterConfig_NewGame),
            (std::vector<std::string>{"Xray1", "EraseMaster1", "Draw1", "Word1", "Erase1", "Draw2",
                                      "EraseMaster3"}));
  EXPECT_EQ(
      Keys(GlobalInfo::CustomChapterConfig_Recommend),
      (std::vector<std::string>{"Word2", "Xray2", "EraseMaster2", "Draw3", "Erase2", "Xray3"}));
  // The combined row is the new-game row, then the recommended row, then the story chapters: 7 + 6
  // + 2 = 15 entries.
  EXPECT_EQ(Keys(GlobalInfo::CustomChapterConfig_ModeNewAndRecommend),
            (std::vector<std::string>{"Xray1", "EraseMaster1", "Draw1", "Word1", "Erase1", "Draw2",
                                      "EraseMaster3", "Word2", "Xray2", "EraseMaster2", "Draw3",
                                      "Erase2", "Xray3", "Story1", "Story2"}));
  std::vector<std::string> byAds;
  for (auto* c : GlobalInfo::AllChapterItems)
    if (c->UnlockByAds) byAds.push_back(c->ChapterKey);
  // Follows the order of the whole catalogue and not that of the home rows, where Xray1 comes
  // first and EraseMaster2 precedes Draw3.
  EXPECT_EQ(byAds, (std::vector<std::string>{"Draw1", "Draw2", "Xray3", "EraseMaster2"}));
  // The rows are the catalogue's own chapters.
  EXPECT_EQ(GlobalInfo::CustomChapterConfig_NewGame[2], GlobalInfo::GetChapter(GameMode::Draw, 0));
  // Level totals with 4 levels in each chapter: 7 * 4 = 28, 6 * 4 = 24 and 2 * 4 = 8.
  EXPECT_EQ(GlobalInfo::numberLevelModeNewgame, 28);
  EXPECT_EQ(GlobalInfo::numberLevelModeRecommend, 24);
  EXPECT_EQ(GlobalInfo::numberLevelModeStory, 8);
  EXPECT_EQ(GlobalInfo::AllChapterItems.size(), 20u);
  EXPECT_TRUE(GlobalInfo::isChapterDataLoaded);
}

TEST_F(DataTest, MissingCuratedChaptersAreLeftOut) {
  data->SetData("");
  // The numbers are chapters per mode slot; slot 1 is Draw and slot 8 is Word. With at most one
  // chapter in a slot, Draw2 and EraseMaster3 drop out of the first row, and the recommended row
  // ends up empty because it names only second and third chapters.
  GlobalInfo::BuildChapterData(MakeAssets({1, 1, 1, 0, 0, 0, 1, 1, 1, 0}), {});
  EXPECT_EQ(Keys(GlobalInfo::CustomChapterConfig_NewGame),
            (std::vector<std::string>{"Xray1", "EraseMaster1", "Draw1", "Word1", "Erase1"}));
  EXPECT_TRUE(GlobalInfo::CustomChapterConfig_Recommend.empty());
  EXPECT_TRUE(GlobalInfo::isChapterDataLoaded);
}

TEST_F(DataTest, AlignmentGivesEveryChapterItsStates) {
  data->SetData("");
  GlobalInfo::BuildChapterData(FullAssets(4), {});
  for (auto* c : GlobalInfo::AllChapterItems) {
    // Find is used so that a missing holder shows up as null.
    const LevelUnlockHolder* h = data->Data.CustomChapterData.Find(ChapterHash(c->ChapterName));
    ASSERT_NE(h, nullptr) << c->ChapterKey;
    EXPECT_EQ(h->chapterName, c->ChapterName);
    EXPECT_EQ(h->LevelUnlockData, std::vector<L>(4, L::Lock));
  }
  EXPECT_EQ(data->CountLevelPlayed(), 0);
  EXPECT_FALSE(data->DataChanged()) << "alignment alone reaches the file with the next save";
}

TEST_F(DataTest, AlignmentFollowsLevelCountAndName) {
  ChapterAssets assets = MakeAssets({0, 3}, 3);
  // Refers into `assets`, which the builds below only copy from, so this keeps the original name
  // even after the renamed copy has been built.
  ChapterConfigItem& draw1 = assets.slots[1]->Chapters[0];
  GameDataSave saved;
  // Stored under the hash of the present name but carrying an outdated name. Alignment must find
  // the holder by its key and then refresh the name, which the loop below checks.
  saved.CustomChapterData[ChapterHash(draw1.ChapterName)] = {
      false, "old name", 3, {L::Finish, L::Finish, L::FinishTry}};
  saved.CustomChapterData[ChapterHash("Chapter Draw2")] = {false, "Chapter Draw2", 1, {L::Finish}};
  const std::string text = engine::json::ToText(saved);

  struct Case {
    const char* name;
    int draw1Levels;
    int draw2Levels;
    std::vector<L> wantDraw1;
    std::vector<L> wantDraw2;
  };
  // Both cases start from 3 saved states for Draw1. With 2 levels the trailing FinishTry is
  // dropped; with 5 levels two Lock states are appended and the first three stay as they were.
  const Case cases[] = {
      {"shrink drops states from the end", 2, 1, {L::Finish, L::Finish}, {L::Finish}},
      {"grow appends Lock",
       5,
       3,
       {L::Finish, L::Finish, L::FinishTry, L::Lock, L::Lock},
       {L::Finish, L::Lock, L::Lock}},
  };
  for (const auto& c : cases) {
    // Reloaded for each case, because the build changes the save in place and the second case
    // would otherwise start from the shrunken states.
    data->SetData(text);
    ChapterAssets a = assets;
    a.slots[1]->Chapters[0].LevelCount = static_cast<int16_t>(c.draw1Levels);
    a.slots[1]->Chapters[1].LevelCount = static_cast<int16_t>(c.draw2Levels);
    GlobalInfo::BuildChapterData(std::move(a), {});
    EXPECT_EQ(data->GetLevelUnlocks(*GlobalInfo::GetChapter(GameMode::Draw, 0)), c.wantDraw1)
        << c.name;
    EXPECT_EQ(data->GetLevelUnlocks(*GlobalInfo::GetChapter(GameMode::Draw, 1)), c.wantDraw2)
        << c.name;
    EXPECT_EQ(data->GetUnlockInfo(*GlobalInfo::GetChapter(GameMode::Draw, 0)).chapterName,
              "Chapter Draw1")
        << c.name;
  }

  // A renamed chapter has a new hash and starts fresh; the old holder stays in the save.
  data->SetData(text);
  ChapterAssets renamed = assets;
  renamed.slots[1]->Chapters[0].ChapterName = "Brand new name";
  GlobalInfo::BuildChapterData(std::move(renamed), {});
  const ChapterConfigItem* chapter = GlobalInfo::GetChapter(GameMode::Draw, 0);
  EXPECT_EQ(chapter->ChapterHash, ChapterHash("Brand new name"));
  // The renamed chapter has the same key and level count as before, yet all three states are Lock:
  // progress follows the name and nothing else.
  EXPECT_EQ(data->GetLevelUnlocks(*chapter), std::vector<L>(3, L::Lock));
  const LevelUnlockHolder* old = data->Data.CustomChapterData.Find(ChapterHash(draw1.ChapterName));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->LevelUnlockData, (std::vector<L>{L::Finish, L::Finish, L::FinishTry}));
}

TEST_F(DataTest, LegacyListMigratesIntoChapters) {
  GameDataSave saved;
  // 25 old states in one flat list, Finish at even positions and Unlock at odd ones.
  for (int i = 0; i < 25; ++i) saved.LevelUnlocksDraw.push_back({i % 2 ? L::Unlock : L::Finish});
  saved.LevelUnlocksWord.push_back({L::Finish});
  data->SetData(engine::json::ToText(saved));
  // Cleared so that the flag seen after the build can only come from the migration. Unlike plain
  // alignment, migration does mark the save as changed.
  data->SetDataChanged(false);
  GlobalInfo::BuildChapterData(MakeAssets({0, 3, 0, 0, 0, 0, 0, 0, 1}, 10), {});
  for (int k = 0; k < 3; ++k) {
    const auto& states = data->GetLevelUnlocks(*GlobalInfo::GetChapter(GameMode::Draw, k));
    for (int i = 0; i < 10; ++i) {
      // Position in the flat list, with 10 levels to a chapter. Draw3 level 4 is 2 * 10 + 4 = 24,
      // the last old entry and a Finish; level 5 would be 25, beyond the list, so it is Lock.
      int old = k * 10 + i;
      L want = old >= 25 ? L::Lock : (old % 2 ? L::Unlock : L::Finish);
      EXPECT_EQ(states[static_cast<size_t>(i)], want) << "Draw" << k + 1 << " level " << i;
    }
  }
  EXPECT_EQ(data->GetStateLevel(*GlobalInfo::GetChapter(GameMode::Word, 0), 0), L::Finish);
  EXPECT_TRUE(data->Data.LevelUnlocksDraw.empty());
  EXPECT_TRUE(data->Data.LevelUnlocksWord.empty());
  EXPECT_TRUE(data->DataChanged());
  // The old list is emptied but its key is still written to the save.
  EXPECT_NE(engine::json::ToText(data->Data).find(R"("LevelUnlocksDraw":[])"), std::string::npos);
  // 13 Finish from Draw plus 1 from Word count for the floors; Unlock does not.
  EXPECT_EQ(data->CountLevelPlayed(), 14);
}

// An ordinary win gives Finish, except that a level won by trial stays FinishTry. A trial win
// gives FinishTry whatever stood there, even over a Finish. Only ordinary wins move the current
// level on, while the count of finished levels rises by one for both.
TEST_F(DataTest, FinishLevelByStateAndTrialFlag) {
  struct Case {
    L before;
    bool isTry;
    L after;
    bool movesOn;
  };
  const Case cases[] = {
      {L::Lock, false, L::Finish, true},         {L::Unlock, false, L::Finish, true},
      {L::FinishTry, false, L::FinishTry, true}, {L::Finish, false, L::Finish, true},
      {L::Lock, true, L::FinishTry, false},      {L::Finish, true, L::FinishTry, false},
      {L::Unlock, true, L::FinishTry, false},
  };
  data->SetData("");
  GlobalInfo::BuildChapterData(MakeAssets({0, 1}, 4), {});
  const ChapterConfigItem& chapter = *GlobalInfo::GetChapter(GameMode::Draw, 0);
  for (const auto& c : cases) {
    // The holder is a reference into the save, so the state and current level are reset here for
    // each row and the effect of FinishLevel can be read through it.
    auto& holder = data->GetUnlockInfo(chapter);
    holder.LevelUnlockData[2] = c.before;
    holder.currentLevel = 0;
    int finished = data->LevelFinished();
    data->SetDataChanged(false);
    data->FinishLevel(chapter, 2, c.isTry);
    EXPECT_EQ(data->GetStateLevel(chapter, 2), c.after) << int(c.before) << " try " << c.isTry;
    // Winning level 2 makes level 3 current; a trial win leaves the 0 set above.
    EXPECT_EQ(holder.currentLevel, c.movesOn ? 3 : 0) << int(c.before) << " try " << c.isTry;
    EXPECT_EQ(data->LevelFinished(), finished + 1);
    EXPECT_TRUE(data->DataChanged());
  }
  // A win outside the chapter counts but touches no state.
  data->FinishLevel(chapter, 9, false);
  // Index 9 lies beyond the 4 levels, and the list must not be stretched to reach it.
  EXPECT_EQ(data->GetLevelUnlocks(chapter).size(), 4u);
}

TEST_F(DataTest, CurrentLevelLookups) {
  data->SetData("");
  GlobalInfo::BuildChapterData(MakeAssets({0, 1}, 3), {});
  // A copy, so that its LevelCount can follow each case without touching the catalogue. Its name
  // is unchanged, so it still leads to the same holder.
  ChapterConfigItem chapter = *GlobalInfo::GetChapter(GameMode::Draw, 0);
  struct Case {
    std::vector<L> states;
    int current;
    int completed;
  };
  // The current level is the first one not won, or the last when all are won, or -1 when there are
  // none. The completed number counts Finish and FinishTry wherever they stand: Unlock, Finish,
  // Lock gives current 0 but completed 1.
  const Case cases[] = {
      {{L::Finish, L::FinishTry, L::Lock}, 2, 2},
      {{L::Finish, L::Finish}, 1, 2},
      {{L::Unlock, L::Finish, L::Lock}, 0, 1},
      {{}, -1, 0},
  };
  for (const auto& c : cases) {
    data->GetUnlockInfo(chapter).LevelUnlockData = c.states;
    chapter.LevelCount = static_cast<int16_t>(c.states.size());
    EXPECT_EQ(data->GetCurrentLevelV2(chapter), c.current);
    EXPECT_EQ(data->GetCurrentLevelV2Completed(chapter), c.completed);
  }
  // A level outside the chapter reads as Lock, below zero as well as past the end.
  EXPECT_EQ(data->GetStateLevel(chapter, -1), L::Lock);
  EXPECT_EQ(data->GetStateLevel(chapter, 50), L::Lock);
}

TEST_F(DataTest, NextChapterToPlayTriesStoryFirst) {
  data->SetData("");
  GlobalInfo::BuildChapterData(FullAssets(), {});
  auto* story1 = GlobalInfo::GetChapter(GameMode::Story, 0);
  auto* story2 = GlobalInfo::GetChapter(GameMode::Story, 1);
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), story1);
  data->FinishLevel(*story1, 0, false);
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), story2);
  data->FinishLevel(*story2, 0, true);  // a trial win counts as won here
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), GlobalInfo::CustomChapterConfig_NewGame[0]);
  // The choice is made from the states each time, so putting a level back to Unlock brings story1
  // ahead of the other rows again.
  data->GetLevelUnlocks(*story1)[0] = L::Unlock;  // migrated, never won
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), story1);
  // This row also holds the story chapters, so it covers the level just reset. Winning level 0 of
  // each chapter is enough to leave nothing to offer.
  for (auto* c : GlobalInfo::CustomChapterConfig_ModeNewAndRecommend)
    data->GetLevelUnlocks(*c)[0] = L::Finish;
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), nullptr);
}

TEST_F(DataTest, ChapterLookupsAndCounts) {
  data->SetData("");
  GlobalInfo::BuildChapterData(FullAssets(5), {});
  EXPECT_EQ(GlobalInfo::GetChapterByModeAndLevel(GameMode::Story, 0),
            GlobalInfo::GetChapter(GameMode::Story, 0));
  // Levels are counted through a mode's chapters in turn: with 5 in each, level 5 is the first of
  // the second chapter and level 10 is past both, giving null.
  EXPECT_EQ(GlobalInfo::GetChapterByModeAndLevel(GameMode::Story, 5),
            GlobalInfo::GetChapter(GameMode::Story, 1));
  EXPECT_EQ(GlobalInfo::GetChapterByModeAndLevel(GameMode::Story, 10), nullptr);
  EXPECT_EQ(GlobalInfo::GetChapterByModeAndLevel(GameMode::Draw, -1), nullptr);

  auto& rows = GlobalInfo::CustomChapterConfig_NewGame;
  // Replaces the chapter's states through the returned reference. Two Finish and one FinishTry
  // make the 3 below, and 7 chapters of 5 levels make the 35.
  data->GetLevelUnlocks(*rows[0]) = {L::Finish, L::FinishTry, L::Unlock, L::Lock, L::Finish};
  EXPECT_EQ(GlobalInfo::GetNumberLevelFinish(rows), 3);
  EXPECT_EQ(GlobalInfo::GetNumberLevelInMode(rows), 35);

  // Trial play is offered in the first locked mode not yet opened by an ad.
  std::vector<ChapterConfigItem*> list = {GlobalInfo::GetChapter(GameMode::Draw, 0),
                                          GlobalInfo::GetChapter(GameMode::Hidden, 0),
                                          GlobalInfo::GetChapter(GameMode::WhoIs, 0)};
  EXPECT_EQ(GlobalInfo::GetChapterTry(list), list[1]);
  data->GetUnlockInfo(*list[1]).AdsWatched = true;
  EXPECT_EQ(GlobalInfo::GetChapterTry(list), list[2]);
  data->GetUnlockInfo(*list[2]).AdsWatched = true;
  EXPECT_EQ(GlobalInfo::GetChapterTry(list), list[2]) << "none left: the last";
  EXPECT_EQ(GlobalInfo::GetChapterTry({}), nullptr);
}

TEST_F(DataTest, BuildRaisesLevelsPlayedAndMaxStage) {
  auto& store = engine::KeyValueStore::Default();
  ChapterAssets assets = MakeAssets({0, 3}, 5);
  GameDataSave saved;
  saved.countLevelPlayed = 5;
  // Fifteen won levels: 5 + 5 + 2 = 12 Finish and 3 FinishTry. The stored count of 5 is therefore
  // raised to 12, while max_stage comes to 15.
  std::vector<L> states[3] = {{L::Finish, L::Finish, L::Finish, L::Finish, L::Finish},
                              {L::Finish, L::Finish, L::Finish, L::Finish, L::Finish},
                              {L::Finish, L::Finish, L::FinishTry, L::FinishTry, L::FinishTry}};
  for (int k = 0; k < 3; ++k)
    saved.CustomChapterData[ChapterHash("Chapter Draw" + std::to_string(k + 1))] = {false, "", 0,
                                                                                    states[k]};
  data->SetData(engine::json::ToText(saved));
  GlobalInfo::BuildChapterData(assets, {});
  EXPECT_EQ(data->CountLevelPlayed(), 12) << "trial wins do not count for the floors";
  EXPECT_EQ(store.GetInt(GameData::kMaxStageKey), 15);

  // "max_stage" never goes down.
  store.SetInt(GameData::kMaxStageKey, 40);
  data->UpdateMaxLevelPlayed();
  EXPECT_EQ(store.GetInt(GameData::kMaxStageKey), 40);
  // A stored count above the finished levels is kept.
  data->SetCountLevelPlayed(30);
  GlobalInfo::BuildChapterData(assets, {});
  EXPECT_EQ(data->CountLevelPlayed(), 30);
}

TEST_F(DataTest, BuildWithoutThePlayerRecordStillBuilds) {
  // Takes effect at once, as the next line already finds no record. The catalogue is built without
  // any states to align, and the search for a next chapter returns null even though chapters
  // exist.
  engine::Object::Destroy(data->gameObject());
  EXPECT_EQ(GameData::I(), nullptr);
  GlobalInfo::BuildChapterData(FullAssets(), {});
  EXPECT_TRUE(GlobalInfo::isChapterDataLoaded);
  EXPECT_EQ(GlobalInfo::GetNextChapterToPlay(nullptr), nullptr);
}

TEST(ChapterHash, PinnedValue) {
  // Saved progress is keyed by these values: they must never change.
  struct Case {
    const char* name;
    int32_t hash;
  } cases[] = {
      {"Make its through", 2004991249},
      {"Reveal summer", 1742822958},
      {"", -1807071640},
  };
  for (const auto& c : cases) EXPECT_EQ(ChapterHash(c.name), c.hash) << '"' << c.name << '"';
  // The name is hashed exactly as written, so a trailing space makes a different chapter with its
  // own progress.
  EXPECT_NE(ChapterHash("Do the trick"), ChapterHash("Do the trick "));
}

}  // namespace
