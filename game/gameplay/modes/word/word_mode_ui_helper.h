// The Word mode's letter panel on the in-level screen: the answer slots above,
// the shuffled letter tiles below. A tap on a tile flies its letter into the
// first free slot, a tap on a filled slot sends it back; the last slot filled
// checks the word. Slots and tiles are made from their templates on demand and
// kept, in pairs, for later levels.
//
// Everything the panel starts (flights, checks, hints, the flash's callback)
// belongs to the level session it started in, and does nothing once that level
// is stopped or another starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class RectTransform;
}

class ResultWordItem;
class SelectWordItem;
class WordModeController;
struct WordLevelConfig;

class WordModeUIHelper : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::RectTransform> wordResultGrid;
  engine::Ref<engine::ui::RectTransform> sortTileSelectWord;
  engine::Ref<ResultWordItem> resultWordTemplate;
  engine::Ref<SelectWordItem> selectWordTemplate;
  std::vector<engine::Ref<ResultWordItem>> resultWordCache;
  std::vector<engine::Ref<SelectWordItem>> selectWordCache;
  std::vector<engine::Ref<ResultWordItem>> resultWordList;   // this level's slots, word order
  std::vector<engine::Ref<SelectWordItem>> selectWordList;   // tile i carries letter i
  std::vector<engine::Ref<SelectWordItem>> shuffleWordList;  // the same tiles, display order
  engine::Ref<WordModeController> gameController;
  // The tutorial hand drawn over the tiles: the hand itself is in the world, which the screen
  // covers, so this copy follows its art while it shows.
  engine::Ref<engine::ui::RectTransform> tutorialHandOverlay;
  bool IsLockClick = false;
  float repeatWagTimeCount = 0;
  float timeRunWagAgain = 10;

  void InitLevel(const std::shared_ptr<const WordLevelConfig>& levelConfig);
  void ResetSelectWordTransform();
  void SelectWord(SelectWordItem* item, bool isHint = false);
  void DeselectWord(ResultWordItem* item);
  engine::Routine DeselectAllWord();
  engine::Routine CRCheckWin();
  void ChangeColor(engine::Color startColor, std::vector<engine::Ref<ResultWordItem>> lst,
                   std::function<void()> callback);
  // Locks the right leading letters and places the next one; the number of
  // right letters once it is placed. `callback` runs when the hint has played.
  int ShowHintWord(std::function<void()> callback);
  engine::Routine CRRunHint(int totalCorrect, std::function<void()> callback);
  engine::Routine WagAllSelectTile();
  void StopAllWag();

  // The answer's letters, one a tile.
  const std::vector<std::string>& letters() const { return letters_; }
  const std::string& correctWord() const { return word_; }

  void OnTileTapped(SelectWordItem* item);
  void OnSlotTapped(ResultWordItem* item);

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FindController();
  // Whether the level the panel was set up for is still the one running.
  bool Live(uint64_t session) const;
  void Landed(uint64_t session, SelectWordItem* tile, ResultWordItem* slot);
  void LogArrangement() const;
  engine::Routine CRChangeColor(uint64_t session, engine::Color startColor,
                                std::vector<engine::Ref<ResultWordItem>> lst,
                                std::function<void()> callback);

  std::string word_;
  std::vector<std::string> letters_;
  uint64_t session_ = 0;
  engine::RoutineHandle wag_;
};
