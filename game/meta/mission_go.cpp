/*
 * Moves the player between the missions screens and play, and counts the taps that lead there.
 * GoNow splits the missions in two: WatchVideo and NewGame go to OfferChapterTry, the others get a
 * chapter from GoNowChapter and a level to start. The lookups return the catalogue's own entries,
 * or null when nothing matches, so callers check before use. StartLevel and ToMissionsPage both
 * empty the canvas layers before they push the next screen.
 */
#include "game/meta/mission_go.h"

#include <spdlog/spdlog.h>

#include <string>

#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/data/mission_rules.h"
#include "game/gameplay/level_index.h"
#include "game/gameplay/level_manager.h"
#include "services/analytics/game_tracking.h"

namespace mission_go {

namespace {

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

ChapterConfigItem* ChapterByKey(std::string_view key) {
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (c && c->ChapterKey == key) return c;
  return nullptr;
}

// The saved last chapter is a hash, not a key, hence this second lookup.
ChapterConfigItem* ChapterByHash(int32_t hash) {
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (c && c->ChapterHash == hash) return c;
  return nullptr;
}

// Logs the miss here, so callers can stop on null without a message of their own.
ChapterConfigItem* Keyed(std::string_view key, NameMission name) {
  ChapterConfigItem* chapter = ChapterByKey(key);
  if (!chapter)
    spdlog::error("missions: go now {}: chapter \"{}\" is not in the catalogue; nothing happens",
                  missions::Name(name), key);
  return chapter;
}

// The chapter being played, else the last one played, else the first story chapter: a launch
// that went straight home has no current chapter yet.
ChapterConfigItem* PlayingChapter(NameMission name) {
  LevelManager* levels = LevelManager::I();
  if (levels && levels->CurrentChapter) return levels->CurrentChapter;
  // A saved hash that matches no entry falls through to Story1 instead of returning null.
  if (GameData* data = GameData::I())
    if (ChapterConfigItem* last = ChapterByHash(data->LastPlayChapter())) return last;
  spdlog::info("missions: go now {}: no chapter played yet; Story1", missions::Name(name));
  return Keyed("Story1", name);
}

void StartLevel(NameMission name, ChapterConfigItem* chapter, int level) {
  spdlog::info("missions: go now {} -> {} level {}", missions::Name(name), chapter->ChapterKey,
               level);
  // Both layers are emptied before the push so that these pops cannot take the new game menu with
  // them.
  CanvasManager::PopAllLayer(eUILayer::Menu);
  CanvasManager::PopAllLayer(eUILayer::Popup);
  CanvasManager::Push(GlobalInfo::GameMenu);
  if (LevelManager* levels = LevelManager::I()) levels->StartGame(chapter, level, false);
}

void OfferChapterTry(NameMission name) {
  ChapterConfigItem* chapter =
      GlobalInfo::GetChapterTry(GlobalInfo::CustomChapterConfig_ModeNewAndRecommend);
  GameData* data = GameData::I();
  if (chapter && data) {
    spdlog::info("missions: go now {} -> {} information", missions::Name(name),
                 chapter->ChapterKey);
    // The flag passed with the chapter is true while its ad has not been watched.
    CanvasManager::Push(GlobalInfo::ModeInfoPopup,
                        {chapter, !data->GetUnlockInfo(*chapter).AdsWatched});
    return;
  }
  // Without a chapter to try, the videos are on the shop page.
  if (name == NameMission::WatchVideo && GlobalInfo::goToTabShop) GlobalInfo::goToTabShop();
}

}  // namespace

void TrackTap(Tap tap) {
  GameData* data = GameData::I();
  if (!data) return;
  if (tap == Tap::Claim)
    data->SetNumberCliamMission(data->NumberCliamMission() + 1);
  else
    data->SetNumberGoNowMission(data->NumberGoNowMission() + 1);
  // Sent after the increment, so the event includes this tap: with 4 claims and 7 go-nows saved, a
  // claim sends 5 and 7.
  GameTracking::TrackingMission(data->NumberCliamMission(), data->NumberGoNowMission(),
                                data->NumberGetAllMission());
}

void ToMissionsPage() {
  // The page lists the stars itself, so the whole queue goes, including stars no popup has shown
  // yet. MissionPopup::DropShownEntries copes with a list emptied before it runs.
  if (MissionManager* missions = MissionManager::I()) missions->listMissionPopup.clear();
  CanvasManager::PopAllLayer(eUILayer::Popup);
  LevelManager* levels = LevelManager::I();
  if (levels) {
    // The minigame is tested first and only one of the two stops runs. A finished level counts
    // too, although it is no longer playing.
    if (levels->inMinigame)
      levels->StopMinigame();
    else if (levels->isPlaying || levels->isFinish)
      levels->StopGame();
  }
  CanvasManager::PopAllLayer(eUILayer::Menu);
  CanvasManager::Push(GlobalInfo::HomeMenu);
  // Comes after the push because the tab belongs to the home screen just opened.
  if (levels) levels->GoToTabMission();
}

ChapterConfigItem* GoNowChapter(NameMission name, int shownStar) {
  GameData* data = GameData::I();
  switch (name) {
    case NameMission::Tutorial: {
      // The table is read at 0 to 2 only; a star of -1 or 3 falls back to the first chapter.
      const int i = shownStar < 0 || shownStar > 2 ? 0 : shownStar;
      return Keyed(missions::kTutorialChapters[static_cast<size_t>(i)], name);
    }
    case NameMission::Master: {
      if (!data) return nullptr;
      // Star 1 takes the new-game key and star 2 the recommended one; 0, 3 and the rest take the
      // story key.
      const std::string& key = shownStar == 1   ? data->KeyChapterNewgame()
                               : shownStar == 2 ? data->KeyChapterRecommend()
                                                : data->KeyChapterStory();
      return Keyed(key, name);
    }
    case NameMission::SpecialGift:
    case NameMission::DailyGift:
    case NameMission::Hint:
    case NameMission::Time:
      return PlayingChapter(name);
    // GoNow handles these two before it asks for a chapter.
    case NameMission::WatchVideo:
    case NameMission::NewGame:
      return nullptr;
  }
  return nullptr;
}

void GoNow(NameMission name, int shownStar) {
  if (name == NameMission::WatchVideo || name == NameMission::NewGame) {
    OfferChapterTry(name);
    return;
  }
  ChapterConfigItem* chapter = GoNowChapter(name, shownStar);
  GameData* data = GameData::I();
  // SavedLevelToPlay needs the save data, and a missing chapter was already logged by Keyed.
  if (!chapter || !data) return;
  // The Tutorial's chapters are learnt from their first level; the others go on where the
  // player left them.
  const int level = name == NameMission::Tutorial ? 0 : SavedLevelToPlay(*data, *chapter);
  StartLevel(name, chapter, level);
}

}  // namespace mission_go
