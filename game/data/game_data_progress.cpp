// Chapter progress: one holder of level states per chapter, keyed by the chapter hash.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "engine/platform/key_value_store.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"

namespace {

// Makes the holder match the chapter: its name, and one state per level.
void Align(LevelUnlockHolder& holder, const ChapterConfigItem& chapter) {
  // An existing holder takes the configuration's current name too, so a stored name can't stay
  // behind it.
  holder.chapterName = chapter.ChapterName;
  // States of surviving levels keep their values: going from 10 to 12 levels adds two Lock
  // entries, going to 8 drops the last two. A negative LevelCount gives an empty list.
  holder.LevelUnlockData.resize(static_cast<size_t>(std::max<int>(chapter.LevelCount, 0)),
                                LevelState::Lock);
}

}  // namespace

// Even a plain read creates the holder of a chapter that has none. A holder found is returned as
// it was stored, so its size may differ from LevelCount until CorrectCustomChapterData aligns it.
LevelUnlockHolder& GameData::GetUnlockInfo(const ChapterConfigItem& chapter) {
  if (LevelUnlockHolder* holder = Data.CustomChapterData.Find(chapter.ChapterHash)) return *holder;
  LevelUnlockHolder& holder = Data.CustomChapterData[chapter.ChapterHash];
  Align(holder, chapter);
  return holder;
}

std::vector<LevelState>& GameData::GetLevelUnlocks(const ChapterConfigItem& chapter) {
  return GetUnlockInfo(chapter).LevelUnlockData;
}

LevelState GameData::GetStateLevel(const ChapterConfigItem& chapter, int levelIndex) {
  const auto& states = GetLevelUnlocks(chapter);
  // The sign is tested first, because a negative index cast to size_t would become huge.
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= states.size()) return LevelState::Lock;
  return states[static_cast<size_t>(levelIndex)];
}

int GameData::GetCurrentLevelV2(const ChapterConfigItem& chapter) {
  const auto& states = GetLevelUnlocks(chapter);
  // The first level not yet won is the current one: Finish, FinishTry, Lock gives 2.
  for (size_t i = 0; i < states.size(); ++i)
    if (!IsLevelDone(states[i])) return static_cast<int>(i);
  // With every level won this stays on the last one, and a chapter without levels gives -1, so
  // callers must check before indexing.
  return static_cast<int>(states.size()) - 1;
}

int GameData::GetCurrentLevelV2Completed(const ChapterConfigItem& chapter) {
  const auto& states = GetLevelUnlocks(chapter);
  // A holder not yet aligned may have more states than the chapter has levels; the surplus is not
  // counted.
  size_t n = std::min(states.size(), static_cast<size_t>(std::max<int>(chapter.LevelCount, 0)));
  return static_cast<int>(
      std::count_if(states.begin(), states.begin() + static_cast<std::ptrdiff_t>(n), IsLevelDone));
}

// The win total rises and the save is marked changed before the index is checked, so a win with a
// bad index still counts but alters no level state.
void GameData::FinishLevel(const ChapterConfigItem& chapter, int levelIndex, bool isTryMode) {
  Data.LevelFinished += 1;
  dataChanged_ = true;
  LevelUnlockHolder& holder = GetUnlockInfo(chapter);
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= holder.LevelUnlockData.size()) {
    spdlog::error("win recorded for level {} of chapter \"{}\", which has {} levels", levelIndex,
                  chapter.ChapterName, holder.LevelUnlockData.size());
    return;
  }
  LevelState& state = holder.LevelUnlockData[static_cast<size_t>(levelIndex)];
  if (isTryMode) {
    // A trial win replaces whatever state was there and leaves currentLevel alone.
    state = LevelState::FinishTry;
    return;
  }
  // A level migrated as Unlock was never won, so it counts as open like Lock.
  if (!IsLevelDone(state)) state = LevelState::Finish;
  // This follows the latest normal win, not the furthest: winning index 4 stores 5, and replaying
  // index 0 then stores 1.
  holder.currentLevel = levelIndex + 1;
}

// Aligning comes first, because the migration fills only the states that exist. The maximum is
// updated last so that it includes migrated wins.
void GameData::CorrectCustomChapterData() {
  for (const ChapterConfigItem* chapter : GlobalInfo::AllChapterItems)
    Align(GetUnlockInfo(*chapter), *chapter);

  std::pair<std::vector<LevelUnlock>*, GameMode> legacy[] = {
      {&Data.LevelUnlocksStory, GameMode::Story},
      {&Data.LevelUnlocksErase, GameMode::Erase},
      {&Data.LevelUnlocksDraw, GameMode::Draw},
      {&Data.LevelUnlocksXray, GameMode::Xray},
      {&Data.LevelUnlocksEraseMaster, GameMode::EraseMaster},
      {&Data.LevelUnlocksWord, GameMode::Word},
  };
  for (auto& [list, mode] : legacy) {
    if (list->empty()) continue;
    SaveLevelCompatibleCheck(mode, *list);
    // Emptying the list makes the migration happen once; otherwise the old states would overwrite
    // newer progress at the next call.
    list->clear();
    dataChanged_ = true;
  }
  UpdateMaxLevelPlayed();
}

void GameData::SaveLevelCompatibleCheck(GameMode mode, const std::vector<LevelUnlock>& oldSave) {
  for (const ChapterConfigItem* chapter : GlobalInfo::AllChapterItems) {
    if (chapter->Mode != mode) continue;
    auto& states = GetLevelUnlocks(*chapter);
    for (size_t i = 0; i < states.size(); ++i) {
      // The old list runs through all chapters of a mode, and LevelStart is where this chapter
      // begins: with LevelStart 20, level 3 comes from entry 23. Levels past the old list's end
      // keep their state.
      size_t old = static_cast<size_t>(std::max<int>(chapter->LevelStart, 0)) + i;
      if (old >= oldSave.size()) break;
      states[i] = oldSave[old].State;
    }
  }
}

void GameData::UpdateMaxLevelPlayed() {
  int done = 0;
  for (const auto& [hash, holder] : Data.CustomChapterData)
    done += static_cast<int>(
        std::count_if(holder.LevelUnlockData.begin(), holder.LevelUnlockData.end(), IsLevelDone));
  auto& store = engine::KeyValueStore::Default();
  // The stored maximum can only rise here: with 12 stored and 9 levels done, it stays 12.
  store.SetInt(kMaxStageKey, std::max(store.GetInt(kMaxStageKey, 0), done));
}
