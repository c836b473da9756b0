/*
 * Builds the static chapter lists from the loaded assets and answers look-ups over them.
 * PrepareChapterData reads the assets and passes them to BuildChapterData, which fills the slots
 * first, then the pointer lists, the level totals and finally the player's progress. The lists
 * hold raw pointers into the slots' vectors, so after a build no chapter may be added to or
 * removed from a slot without building again. GetChapterByModeAndLevel builds on demand; the other
 * look-ups see whatever has been built so far.
 */
#include "game/data/chapter_catalogue.h"

#include <spdlog/spdlog.h>

#include "engine/resources/resources.h"
#include "game/data/game_data.h"

namespace {

// Turns (mode, index) entries into pointers, keeping the order of the entries. It looks chapters
// up through GetChapter, so the slots must be filled before it runs. An entry without a chapter is
// logged and makes the row shorter.
template <size_t N>
std::vector<ChapterConfigItem*> BuildCuratedList(const std::array<CuratedChapter, N>& entries,
                                                 const char* row) {
  std::vector<ChapterConfigItem*> list;
  for (const auto& e : entries) {
    ChapterConfigItem* chapter = ChapterCatalogue::GetChapter(e.mode, e.index);
    if (!chapter) {
      spdlog::error("the {} row wants chapter {} of {}, which the assets do not have; left out",
                    row, e.index, GameModeName(e.mode));
      continue;
    }
    // The flag is set on the chapter in its slot, so it shows through the other lists too. An
    // entry with false leaves the asset's own value alone.
    if (e.unlockByAds) chapter->UnlockByAds = true;
    list.push_back(chapter);
  }
  return list;
}

}  // namespace

void ChapterCatalogue::PrepareChapterData() {
  if (isChapterDataLoaded) return;
  ContentReport report;
  ::HashTagConfig tags;
  if (!engine::Resources::LoadRecord("Data/HashTagConfig", tags))
    report.Error("hashtag-config",
                 "Data/HashTagConfig is missing or broken; chapter tags show their plain look");
  // A missing tag config does not stop the build: the tags stay at their defaults and the chapters
  // still load.
  ChapterAssets assets = LoadChapterAssets(report);
  report.Log();
  BuildChapterData(std::move(assets), std::move(tags));
}

void ChapterCatalogue::BuildChapterData(ChapterAssets assets, ::HashTagConfig tags) {
  // Pointers from an earlier build would dangle once the slots are replaced, so the lists are
  // emptied first.
  ClearChapterData();
  HashTagConfig = std::move(tags);
  // The chapters must reach their final place before their addresses are taken below.
  ChapterConfigBase = std::move(assets.slots);
  for (auto& slot : ChapterConfigBase) {
    if (!slot) continue;
    slot->ComputeHashes();
    for (auto& chapter : slot->Chapters) AllChapterItems.push_back(&chapter);
  }
  for (size_t m = 0; m < ChapterConfigBase.size(); ++m)
    if (!ChapterConfigBase[m] || ChapterConfigBase[m]->Chapters.empty())
      spdlog::error("no chapters for mode {}", GameModeName(static_cast<GameMode>(m)));

  // The totals count only chapters that were found, since they are summed from the resolved lists
  // and not from the constant tables.
  CustomChapterConfig_NewGame = BuildCuratedList(kNewGameChapters, "new-games");
  numberLevelModeNewgame = GetNumberLevelInMode(CustomChapterConfig_NewGame);
  CustomChapterConfig_Recommend = BuildCuratedList(kRecommendChapters, "recommended");
  numberLevelModeRecommend = GetNumberLevelInMode(CustomChapterConfig_Recommend);

  GameData* data = GameData::I();
  if (data)
    data->CorrectCustomChapterData();
  else
    spdlog::warn(
        "chapter catalogue built before the player's record exists; progress is not aligned");

  // The joined list runs new games, recommended, then the Story chapters in asset order.
  CustomChapterConfig_ModeNewAndRecommend = CustomChapterConfig_NewGame;
  CustomChapterConfig_ModeNewAndRecommend.insert(CustomChapterConfig_ModeNewAndRecommend.end(),
                                                 CustomChapterConfig_Recommend.begin(),
                                                 CustomChapterConfig_Recommend.end());
  std::vector<ChapterConfigItem*> story;
  if (auto& slot = ChapterConfigBase[static_cast<size_t>(GameMode::Story)])
    for (auto& chapter : slot->Chapters) story.push_back(&chapter);
  CustomChapterConfig_ModeNewAndRecommend.insert(CustomChapterConfig_ModeNewAndRecommend.end(),
                                                 story.begin(), story.end());
  numberLevelModeStory = GetNumberLevelInMode(story);

  if (data) {
    // Trial wins do not count towards the floors.
    int finished = 0;
    // Counts finished levels over the saved chapter entries, after the record has been aligned
    // above.
    for (const auto& [hash, holder] : data->Data.CustomChapterData)
      for (LevelState s : holder.LevelUnlockData)
        if (s == LevelState::Finish) ++finished;
    // The stored count is only ever raised here. With 12 finished levels, a stored 9 becomes 12,
    // while a stored 15 stays.
    if (data->CountLevelPlayed() < finished) data->SetCountLevelPlayed(finished);
  }
  isChapterDataLoaded = true;
}

void ChapterCatalogue::ClearChapterData() {
  for (auto& slot : ChapterConfigBase) slot.reset();
  AllChapterItems.clear();
  CustomChapterConfig_NewGame.clear();
  CustomChapterConfig_Recommend.clear();
  CustomChapterConfig_ModeNewAndRecommend.clear();
  HashTagConfig = {};
  numberLevelModeNewgame = numberLevelModeRecommend = numberLevelModeStory = 0;
  isChapterDataLoaded = false;
}

ChapterConfigItem* ChapterCatalogue::GetChapter(GameMode mode, int index) {
  // A negative mode turns into a huge unsigned value, so the single upper bound check rejects it
  // as well.
  auto m = static_cast<size_t>(mode);
  if (m >= ChapterConfigBase.size() || !ChapterConfigBase[m] || index < 0) return nullptr;
  auto& chapters = ChapterConfigBase[m]->Chapters;
  return static_cast<size_t>(index) < chapters.size() ? &chapters[static_cast<size_t>(index)]
                                                      : nullptr;
}

// Scans in slot order and then asset order, so where ranges overlap the earlier chapter wins. A
// chapter with start 10 and count 5 answers for levels 10 to 14.
ChapterConfigItem* ChapterCatalogue::GetChapterByModeAndLevel(GameMode mode, int levelIndex) {
  if (!isChapterDataLoaded) PrepareChapterData();
  for (ChapterConfigItem* chapter : AllChapterItems)
    if (chapter->Mode == mode && chapter->HoldsLevel(levelIndex)) return chapter;
  return nullptr;
}

// The argument is ignored: the search starts from the first Story chapter on each call. Only level
// 0 of a chapter is looked at, so one with its first level done is passed over even if later
// levels are open.
ChapterConfigItem* ChapterCatalogue::GetNextChapterToPlay(
    const ChapterConfigItem* /*currentChapter*/) {
  GameData* data = GameData::I();
  if (!data) return nullptr;
  auto notStarted = [data](ChapterConfigItem* c) {
    return !IsLevelDone(data->GetStateLevel(*c, 0));
  };
  if (auto& story = ChapterConfigBase[static_cast<size_t>(GameMode::Story)])
    for (auto& chapter : story->Chapters)
      if (notStarted(&chapter)) return &chapter;
  for (auto* list : {&CustomChapterConfig_NewGame, &CustomChapterConfig_Recommend})
    for (ChapterConfigItem* chapter : *list)
      if (notStarted(chapter)) return chapter;
  return nullptr;
}

int ChapterCatalogue::GetNumberLevelInMode(const std::vector<ChapterConfigItem*>& list) {
  int total = 0;
  for (const ChapterConfigItem* chapter : list) total += chapter->LevelCount;
  return total;
}

// Without a player's record the result is 0, the same as for a player who has finished no level.
int ChapterCatalogue::GetNumberLevelFinish(const std::vector<ChapterConfigItem*>& list) {
  GameData* data = GameData::I();
  if (!data) return 0;
  int total = 0;
  for (const ChapterConfigItem* chapter : list) total += data->GetCurrentLevelV2Completed(*chapter);
  return total;
}

// Falls back to the last chapter when there is no player's record too; only an empty list gives
// null.
ChapterConfigItem* ChapterCatalogue::GetChapterTry(const std::vector<ChapterConfigItem*>& list) {
  if (list.empty()) return nullptr;
  if (GameData* data = GameData::I())
    for (ChapterConfigItem* chapter : list)
      if (GameData::IsModeLocked(chapter->Mode) && !data->GetUnlockInfo(*chapter).AdsWatched)
        return chapter;
  return list.back();
}
