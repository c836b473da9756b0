// Word levels through the player's taps on the in-level screen's letter panel: flights and
// take-backs, the check, hints, the hand tutorial, the idle wag, and the level sessions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/modes/word/result_word_item.h"
#include "game/gameplay/modes/word/select_word_item.h"
#include "game/gameplay/modes/word/word_mode_controller.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;

class WordModeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    word = levels->GetModeController<WordModeController>();
    ASSERT_NE(word, nullptr);
  }
  // Word level `real` (0 and 1 teach), through its chapter.
  void StartWord(int real) {
    ChapterConfigItem* chapter = real < 3 ? Chapter(GameMode::Word, 0) : Chapter(GameMode::Word, 1);
    Start(chapter, real < 3 ? real : real - 3);
    panel = GameMenu::I()->modeWordUI.get();
    ASSERT_NE(panel, nullptr);
  }
  // The first tile, in word order, carrying `letter` and not yet used.
  SelectWordItem* Tile(const std::string& letter) const {
    for (const auto& t : panel->selectWordList)
      if (t && t->letter() == letter && !t->IsSelected) return t.get();
    return nullptr;
  }
  SelectWordItem* TileAt(size_t i) const { return panel->selectWordList.at(i).get(); }
  ResultWordItem* Slot(size_t i) const { return panel->resultWordList.at(i).get(); }
  void Tap(const engine::Component* c) { TapControl(c); }
  // Taps the tile and lets its letter land.
  void Spell(const std::string& letter) {
    SelectWordItem* tile = Tile(letter);
    ASSERT_NE(tile, nullptr) << letter;
    Tap(tile);
    t.StepSeconds(0.5);
  }
  std::string Slots() const {
    std::string out;
    for (const auto& s : panel->resultWordList) out += s->letter().empty() ? "_" : s->letter();
    return out;
  }
  bool HintsShown() const {
    return GameMenu::I()->ButtonCoinHint->gameObject()->activeSelf() &&
           GameMenu::I()->ButtonHint->gameObject()->activeSelf();
  }

  WordModeController* word = nullptr;
  WordModeUIHelper* panel = nullptr;
};

TEST_F(WordModeTest, TheLevelStartsWithItsLettersShuffledOnThePanel) {
  StartWord(2);
  ASSERT_EQ(levels->levelConfig->name, "Word_03");
  EXPECT_EQ(levels->CurrentModeController(), word);
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(word->wordRequire, 4);
  ASSERT_EQ(panel->resultWordList.size(), 4u);
  std::string shown;
  for (const auto& tile : panel->shuffleWordList) shown += tile->letter();
  EXPECT_NE(shown, "KITE");
  EXPECT_EQ(Slots(), "____");
  EXPECT_EQ(GameMenu::I()->TextDescription->text(), "What flies on a string?");
}

TEST_F(WordModeTest, TapsFlyLettersIntoTheFirstFreeSlot) {
  StartWord(2);  // KITE
  // A second tap while a letter flies does nothing, nor a tap on a used tile.
  Tap(Tile("K"));
  Tap(Tile("I"));
  t.StepSeconds(0.5);
  EXPECT_EQ(Slots(), "K___");
  Tap(TileAt(0));
  t.StepSeconds(0.5);
  EXPECT_EQ(Slots(), "K___");
  Spell("I");
  Spell("T");
  EXPECT_EQ(Slots(), "KIT_");
  // A take-back from the middle leaves a gap that the next letter fills; no check yet.
  Tap(Slot(1));
  t.StepSeconds(0.5);
  EXPECT_EQ(Slots(), "K_T_");
  EXPECT_FALSE(TileAt(1)->IsSelected);
  Spell("E");
  EXPECT_EQ(Slots(), "KET_");
  EXPECT_FALSE(panel->IsLockClick);
  // The last slot filled checks the word, every slot full.
  Spell("I");
  EXPECT_EQ(Slots(), "KETI");
  EXPECT_TRUE(panel->IsLockClick);
  EXPECT_FALSE(levels->isFinish);
}

TEST_F(WordModeTest, ARightWordWinsAndAWrongOneFliesBackLastToFirst) {
  StartWord(2);  // KITE
  for (const char* l : {"E", "T", "I"}) Spell(l);
  Tap(Tile("K"));
  // The slots flash in the wrong colour, then the letters go home from the last slot to the
  // first, 0.1 s apart.
  const engine::Color wrong = Slot(0)->tileInCorrect;
  bool flashed = false;
  std::vector<std::string> seen;
  std::vector<int> at;
  for (int i = 0; i < 240 && Slots() != "____"; ++i) {
    std::string before = Slots();
    t.Step();
    const engine::Color c = Slot(0)->Background->color();
    flashed |= std::abs(c.g - wrong.g) < 0.05f && std::abs(c.b - wrong.b) < 0.05f;
    if (Slots() != before) {
      seen.push_back(Slots());
      at.push_back(i);
    }
  }
  EXPECT_TRUE(flashed);
  EXPECT_FALSE(levels->isFinish);
  ASSERT_EQ(at.size(), 5u);
  for (size_t k = 2; k < at.size(); ++k) EXPECT_EQ(at[k] - at[k - 1], 6) << "0.1 s apart";
  EXPECT_EQ(seen, (std::vector<std::string>{"ETIK", "ETI_", "ET__", "E___", "____"}));
  t.StepSeconds(0.5);
  EXPECT_FALSE(panel->IsLockClick);

  for (const char* l : {"K", "I", "T", "E"}) Spell(l);
  t.StepSeconds(3);
  EXPECT_TRUE(levels->isFinish);
  for (const auto& tile : panel->selectWordList) EXPECT_FALSE(tile->gameObject()->activeSelf());
}

TEST_F(WordModeTest, AHintKeepsTheRightLettersAndPlacesTheNext) {
  StartWord(4);  // ROCKET
  for (const char* l : {"R", "O", "T", "E"}) Spell(l);
  ASSERT_EQ(Slots(), "ROTE__");
  data->SetFreeHint(10);
  Tap(GameMenu::I()->ButtonCoinHint.get());
  t.StepSeconds(1.5);
  EXPECT_EQ(Slots(), "ROC___");
  EXPECT_EQ(word->hintCount, 3);
  EXPECT_TRUE(Slot(0)->IsHintLock && Slot(1)->IsHintLock && Slot(2)->IsHintLock);
  EXPECT_FALSE(Slot(3)->IsHintLock);
  EXPECT_EQ(data->FreeHint(), 9);
  EXPECT_TRUE(HintsShown()) << "letters remain";
  // Locked letters cannot be taken back.
  Tap(Slot(1));
  t.StepSeconds(0.5);
  EXPECT_EQ(Slots(), "ROC___");

  // A wrong word sends back all but the hint's letters.
  for (const char* l : {"T", "E", "K"}) Spell(l);
  t.StepSeconds(3);
  EXPECT_EQ(Slots(), "ROC___");

  // Hints to the end: the buttons stay hidden after the one that places the last letter.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(HintsShown()) << i;
    Tap(GameMenu::I()->ButtonCoinHint.get());
    t.StepSeconds(1.5);
  }
  EXPECT_EQ(word->hintCount, 6);
  EXPECT_FALSE(HintsShown());
  t.StepSeconds(3);
  EXPECT_TRUE(levels->isFinish);
}

TEST_F(WordModeTest, AHintWhileTheLettersAreBusyCostsNothingAndHidesTheHints) {
  StartWord(2);
  data->SetFreeHint(1);
  Tap(Tile("K"));
  // The letter is in flight: no hint, no charge.
  EXPECT_FALSE(levels->ShowHint());
  Tap(GameMenu::I()->ButtonCoinHint.get());
  t.StepSeconds(1);
  EXPECT_EQ(data->FreeHint(), 1);
  EXPECT_FALSE(HintsShown()) << "hidden for the rest of the level";
  EXPECT_EQ(Slots(), "K___");
}

TEST_F(WordModeTest, TheTutorialLetsOnlyTheNextLetterBeTapped) {
  StartWord(0);  // APPLE, a teaching level
  t.StepSeconds(1);
  TutorialManager* tutorial = TutorialManager::I();
  ASSERT_TRUE(tutorial->IsTutorial);
  engine::GameObject* hand = tutorial->TutorialHand.get();
  ASSERT_TRUE(hand->activeInHierarchy());
  EXPECT_FALSE(HintsShown());
  auto handOn = [&](SelectWordItem* tile) {
    engine::Vec3 a = hand->transform()->position(), b = tile->transform()->position();
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
  };
  EXPECT_TRUE(handOn(TileAt(0)));
  // A tap on a later letter does nothing.
  Tap(TileAt(3));
  t.StepSeconds(0.5);
  EXPECT_EQ(Slots(), "_____");
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(TileAt(i)->thisButton->interactable());
    EXPECT_FALSE(TileAt(i + 1)->thisButton->interactable());
    Tap(TileAt(i));
    t.StepSeconds(0.5);
    EXPECT_TRUE(hand->activeInHierarchy()) << "the hand stays after a tap";
    EXPECT_TRUE(handOn(TileAt(i + 1)));
  }
  Tap(TileAt(4));
  t.Step();
  for (const auto& tile : panel->selectWordList) EXPECT_TRUE(tile->thisButton->interactable());
  EXPECT_FALSE(tutorial->IsTutorial);
  EXPECT_FALSE(HintsShown());
  t.StepSeconds(3);
  EXPECT_TRUE(levels->isFinish);
}

TEST_F(WordModeTest, IdleTilesWagAndATakeBackDoesNotRestartTheCount) {
  StartWord(2);  // 4 letters: 8.4 s
  Spell("K");
  const float afterTap = panel->repeatWagTimeCount;
  t.StepSeconds(4);
  Tap(Slot(0));  // a take-back
  t.StepSeconds(0.5);
  EXPECT_GT(panel->repeatWagTimeCount, afterTap + 4.0f);
  auto turned = [&] {
    int n = 0;
    for (const auto& tile : panel->shuffleWordList) n += tile->Container->localRotation() != 0;
    return n;
  };
  EXPECT_EQ(turned(), 0);
  t.StepSeconds(8.4 - 4.5 - 0.3);
  EXPECT_EQ(turned(), 0);
  t.StepSeconds(0.5);
  EXPECT_GE(turned(), 1) << "the first tile wags";
  EXPECT_LT(panel->repeatWagTimeCount, 1.0f) << "the count restarts with the wag";
}

TEST_F(WordModeTest, AStoryWordLevelShowsThePanelAndTheNextDrawLevelHidesIt) {
  ChapterConfigItem* story2 = Chapter(GameMode::Story, 1);
  ASSERT_NE(story2, nullptr);
  const int index = 12 - story2->LevelStart;  // Story's Word_03
  Start(story2, index);
  ASSERT_EQ(levels->levelConfig->name, "Word_03");
  panel = GameMenu::I()->modeWordUI.get();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  for (const char* l : {"K", "I", "T", "E"}) Spell(l);
  t.StepSeconds(3);
  EXPECT_TRUE(levels->isFinish);
  levels->NextLevel();
  t.StepSeconds(0.5);
  EXPECT_EQ(levels->levelConfig->name, "Draw_06");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(WordModeTest, AWordCheckedAsThePlayerLeavesWinsNothing) {
  StartWord(2);
  for (const char* l : {"K", "I", "T"}) Spell(l);
  Tap(Tile("E"));
  t.StepSeconds(0.5);  // the check is running
  ASSERT_TRUE(panel->IsLockClick);
  levels->StopGame();
  t.StepSeconds(3);
  EXPECT_FALSE(levels->isFinish);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 0);

  // Nor the next level, started while the old check would still run.
  StartWord(2);
  for (const char* l : {"K", "I", "T"}) Spell(l);
  Tap(Tile("E"));
  t.StepSeconds(0.5);
  StartWord(3);  // CACTUS, nothing spelled
  t.StepSeconds(3);
  EXPECT_FALSE(levels->isFinish);
  EXPECT_EQ(Slots(), "______");
  EXPECT_FALSE(panel->IsLockClick);
}

}  // namespace
