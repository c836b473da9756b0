/*
 * Runs the letter panel: a tapped tile's letter flies to the first empty slot, and a full row is
 * checked against the word, then leads to the win or sends the letters home. The path is
 * SelectWord, Landed, CRCheckWin, ChangeColor, then the win routine or DeselectAllWord.
 * IsLockClick holds off taps while a letter flies in or the row is judged, and each path has to
 * release it or pass it on. Tweens and coroutines can outlast a level, so they carry its session
 * number and stop when Live says it has passed. While the player is idle, Update makes the tiles
 * wag.
 */
#include "game/gameplay/modes/word/word_mode_ui_helper.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_controller.h"
#include "game/data/levels/word_letters.h"
#include "game/data/levels/word_level_config.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/modes/word/result_word_item.h"
#include "game/gameplay/modes/word/select_word_item.h"
#include "game/gameplay/modes/word/word_mode_controller.h"
#include "game/gameplay/modes/word/word_rules.h"
#include "game/gameplay/tutorial_manager.h"

using engine::Ref;

void WordModeUIHelper::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(wordResultGrid, "wordResultGrid");
  b.Bind(sortTileSelectWord, "sortTileSelectWord");
  b.Bind(resultWordTemplate, "resultWordTemplate");
  b.Bind(selectWordTemplate, "selectWordTemplate");
  // Optional, so a layout without the overlay still works; LateUpdate then returns at once.
  b.BindOptional(tutorialHandOverlay, "TutorialHandOverlay");
}

void WordModeUIHelper::Awake() { FindController(); }

void WordModeUIHelper::FindController() {
  // An existing link is kept. InitLevel calls this again in case Awake ran before the controller
  // could be found.
  if (gameController) return;
  if (LevelManager* lm = LevelManager::I())
    gameController = lm->GetModeController<WordModeController>();
}

// True only while both the panel and the level manager are still on the given session. Call it
// after every wait and at the start of tween callbacks, before touching slots or tiles that may
// already serve another level.
bool WordModeUIHelper::Live(uint64_t session) const {
  const LevelManager* lm = LevelManager::I();
  return lm && session == session_ && lm->session() == session;
}

void WordModeUIHelper::InitLevel(const std::shared_ptr<const WordLevelConfig>& levelConfig) {
  FindController();
  // Ends a check, hint or take-back left from the last level before the lists change. Tween
  // callbacks are not coroutines; the session check covers those.
  StopAllCoroutines();
  // Has to come before the lists are rebuilt, since it walks the old selectWordList.
  StopAllWag();
  IsLockClick = false;
  const LevelManager* lm = LevelManager::I();
  session_ = lm ? lm->session() : 0;
  word_ = levelConfig ? levelConfig->correctWord : std::string{};
  letters_ = SplitLetters(word_);
  const size_t wordRequire = letters_.size();

  // The pool only grows. A five-letter word after a three-letter one adds two pairs; a
  // three-letter word after that reuses the first three and hides the rest. Slot and tile with the
  // same index are made together.
  while (resultWordCache.size() < wordRequire && resultWordTemplate && selectWordTemplate) {
    auto* slotObject =
        engine::ui::Instantiate(resultWordTemplate->gameObject(),
                                wordResultGrid ? wordResultGrid->gameObject() : gameObject());
    auto* tileObject = engine::ui::Instantiate(
        selectWordTemplate->gameObject(),
        sortTileSelectWord ? sortTileSelectWord->gameObject() : gameObject());
    auto* slot = slotObject ? slotObject->GetComponent<ResultWordItem>() : nullptr;
    auto* tile = tileObject ? tileObject->GetComponent<SelectWordItem>() : nullptr;
    if (!slot || !tile) {
      spdlog::error("Word: the panel's templates make no slot or tile");
      // Without this break the loop would not end, since the cache doesn't grow when a template
      // fails.
      break;
    }
    const size_t i = resultWordCache.size();
    slotObject->SetName(fmt::format("Slot{}", i));
    tileObject->SetName(fmt::format("Tile{}", i));
    // Taps are hooked up here, once per object; doing it for each level would make a reused slot
    // or tile answer a tap several times.
    if (slot->thisButton)
      slot->thisButton->onClick.AddListener(
          [this, ref = Ref<ResultWordItem>(slot)] { OnSlotTapped(ref.get()); }, this);
    if (tile->thisButton)
      tile->thisButton->onClick.AddListener(
          [this, ref = Ref<SelectWordItem>(tile)] { OnTileTapped(ref.get()); }, this);
    resultWordCache.emplace_back(slot);
    selectWordCache.emplace_back(tile);
  }

  resultWordList.clear();
  selectWordList.clear();
  for (size_t i = 0; i < resultWordCache.size(); ++i) {
    ResultWordItem* slot = resultWordCache[i].get();
    SelectWordItem* tile = selectWordCache[i].get();
    const bool used = i < wordRequire;
    if (slot) {
      if (used) {
        resultWordList.emplace_back(slot);
        slot->ResetUI();
      }
      slot->gameObject()->SetActive(used);
    }
    if (tile) {
      if (used) {
        selectWordList.emplace_back(tile);
        // Tile i carries letter i, so selectWordList spells the word. The tutorial relies on this;
        // only the positions are shuffled.
        tile->Init(letters_[i]);
      }
      tile->gameObject()->SetActive(used);
    }
  }
  ResetSelectWordTransform();
  repeatWagTimeCount = 0;
  timeRunWagAgain = word_rules::WagDelay(static_cast<int>(wordRequire));
}

void WordModeUIHelper::ResetSelectWordTransform() {
  std::vector<int> order = word_rules::ShuffledOrder(letters_, word_);
  shuffleWordList.clear();
  // The order holds indices into selectWordList. The bounds check matters when the pool stopped
  // short and there are fewer tiles than letters.
  for (int i : order)
    if (static_cast<size_t>(i) < selectWordList.size())
      shuffleWordList.push_back(selectWordList[static_cast<size_t>(i)]);
  const std::vector<engine::Vec2> spots =
      word_rules::TileLayout(static_cast<int>(shuffleWordList.size()));
  for (size_t k = 0; k < shuffleWordList.size() && k < spots.size(); ++k)
    if (SelectWordItem* tile = shuffleWordList[k].get())
      if (auto* rect = tile->thisRectTran.get()) rect->SetAnchoredPosition(spots[k]);
  LogArrangement();
}

// Where each tile lies on the screen, in display order, for replays that tap
// them.
void WordModeUIHelper::LogArrangement() const {
  // Leaves before any text is built unless debug logging is on.
  if (!spdlog::should_log(spdlog::level::debug)) return;
  std::string line;
  const engine::Camera* camera = engine::Camera::main();
  for (const auto& ref : shuffleWordList) {
    const SelectWordItem* tile = ref.get();
    if (!tile) continue;
    engine::Vec3 p = tile->transform()->position();
    if (camera) {
      engine::Vec3 s = camera->WorldToScreenPoint(p);
      // Flips y so it counts from the top: on a screen 1920 high, 500 from the bottom is logged as
      // 1420.
      p = {s.x, static_cast<float>(engine::Input::screenHeight()) - s.y, 0};
    }
    line += fmt::format(" {}@{:.0f},{:.0f}", tile->letter(), p.x, p.y);
  }
  spdlog::debug("Word tiles for \"{}\":{}", word_, line);
}

void WordModeUIHelper::OnTileTapped(SelectWordItem* item) { SelectWord(item, false); }

void WordModeUIHelper::OnSlotTapped(ResultWordItem* item) {
  // The hint lock is tested here because DeselectWord doesn't test it; other callers choose their
  // slots themselves.
  if (item && !item->IsHintLock && !IsLockClick) DeselectWord(item);
}

void WordModeUIHelper::SelectWord(SelectWordItem* item, bool isHint) {
  if (!item || IsLockClick || item->IsSelected) return;
  // Must run before the bounce below starts: it kills every tween on the tiles' bodies and would
  // stop the bounce that leads to the flight.
  StopAllWag();
  // Held until the letter lands, so a second tap can't start another flight or take a letter back
  // meanwhile.
  IsLockClick = true;
  PlayGameSound(&ZelkFramework::SoundController::common_button);

  const uint64_t session = session_;
  Ref<SelectWordItem> tile = item;
  if (auto* body = item->Container.get()) {
    body->SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(body);
  }
  // Set before UpdateTutorialWord, which looks for the first tile not selected and would otherwise
  // point at this one again.
  item->IsSelected = true;
  if (TutorialManager* tutorial = TutorialManager::I(); tutorial && tutorial->IsTutorial) {
    if (!gameController || !gameController->UpdateTutorialWord()) {
      // UpdateTutorialWord has just switched the buttons off; they are needed again if the word
      // turns out wrong and the letters come home.
      for (const auto& t : selectWordList)
        if (t && t->thisButton) t->thisButton->SetInteractable(true);
      tutorial->HideTutorial();
      if (GameMenu* menu = GameMenu::I()) menu->SetHintButtonsShown(false);
    }
  }

  auto flyOff = [this, session, tile, isHint] {
    SelectWordItem* t = tile.get();
    if (!t || !Live(session)) return;
    if (t->TextWord) t->TextWord->gameObject()->SetActive(false);
    ResultWordItem* slot = nullptr;
    // The leftmost free slot wins: with C, a gap and T, the letter goes to the gap. So a letter
    // reaches the last slot only when the slots before it are taken, which Landed relies on.
    for (const auto& s : resultWordList)
      if (s && !s->SelectWordItems) {
        slot = s.get();
        break;
      }
    if (!slot) {
      IsLockClick = false;
      return;
    }
    // The slot is claimed before the flight, so it counts as taken while its letter is still in
    // the air.
    slot->SelectWordItems = t;
    if (isHint) slot->IsHintLock = true;
    engine::ui::RectTransform* copy = t->ContainerMove.get();
    if (!copy) {
      Landed(session, t, slot);
      return;
    }
    copy->gameObject()->SetActive(true);
    // The floor keeps the second scale step from getting a negative time. With 0.3 s the copy
    // grows for 0.1 s and shrinks for 0.2 s, ending as the move ends.
    const float flight = std::max(t->durationMove, 0.1f);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(copy, 2.0f, 0.1f))
        .Append(engine::Tweens::Scale(copy, 1.0f, flight - 0.1f))
        .SetTarget(copy);
    const engine::Vec3 to =
        slot->Container ? slot->Container->position() : slot->transform()->position();
    engine::Tweens::Move(copy, to, flight)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([this, session, tile, s = Ref<ResultWordItem>(slot)] {
          Landed(session, tile.get(), s.get());
        });
  };
  // Up and back at 0.05 s each, so the flight starts 0.1 s after the tap; without a body it starts
  // at once.
  if (auto* body = item->Container.get())
    engine::Tweens::Scale(body, 1.2f, 0.05f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete(std::move(flyOff));
  else
    flyOff();
}

void WordModeUIHelper::Landed(uint64_t session, SelectWordItem* tile, ResultWordItem* slot) {
  if (!tile || !slot || !Live(session)) return;
  slot->SetBackground(slot->tileNormal);
  if (tile->ContainerMove) tile->ContainerMove->gameObject()->SetActive(false);
  slot->SetLetter(tile->letter());
  if (auto* text = slot->TextWord.get()) {
    text->transform()->SetLocalScale({0.9f, 0.9f, 1});
    engine::Tweens::Scale(text->transform(), 1.0f, 0.1f).SetEase(engine::Ease::OutBack);
  }
  if (slot->Container) slot->Container->gameObject()->SetActive(true);
  // Only the last slot completes the word. There the lock is left on and passes to CRCheckWin.
  if (resultWordList.empty() || resultWordList.back().get() != slot)
    IsLockClick = false;
  else
    StartCoroutine(CRCheckWin());
}

// The slot is free at once, but the tile stays selected until its letter is home, so it can't be
// tapped in mid-flight. The letter is cleared even if the slot holds no tile.
void WordModeUIHelper::DeselectWord(ResultWordItem* item) {
  if (!item) return;
  item->SetLetter({});
  SelectWordItem* tile = item->SelectWordItems.get();
  if (!tile) return;
  item->SetBackground(item->tileEmpty);
  item->SelectWordItems = nullptr;
  const uint64_t session = session_;
  Ref<SelectWordItem> ref = tile;
  auto arrive = [this, session, ref] {
    SelectWordItem* t = ref.get();
    if (!t || !Live(session)) return;
    if (t->ContainerMove) t->ContainerMove->gameObject()->SetActive(false);
    if (t->TextWord) t->TextWord->gameObject()->SetActive(true);
    t->IsSelected = false;
  };
  engine::ui::RectTransform* copy = tile->ContainerMove.get();
  if (!copy) {
    arrive();
    return;
  }
  // Stops a flight still under way, whose end would otherwise put the letter back into the slot.
  engine::Tweens::Kill(copy);
  copy->SetLocalScale({1, 1, 1});
  copy->SetPosition(item->Container ? item->Container->position() : item->transform()->position());
  copy->gameObject()->SetActive(true);
  // The way out used world positions; the way home goes to the anchored zero, so it ends on the
  // tile wherever the shuffle put it.
  engine::Tweens::AnchorPos(copy, {0, 0}, tile->durationMove)
      .SetEase(engine::Ease::OutExpo)
      .OnComplete(std::move(arrive));
}

engine::Routine WordModeUIHelper::DeselectAllWord() {
  const uint64_t session = session_;
  // Goes from right to left, one slot every 0.1 s, and leaves hinted letters in place. With four
  // slots and the first locked, the fourth, third and second are emptied in turn before taps are
  // allowed again.
  for (size_t i = resultWordList.size(); i-- > 0;) {
    ResultWordItem* slot = resultWordList[i].get();
    if (!slot || slot->IsHintLock) continue;
    DeselectWord(slot);
    co_await engine::WaitForSeconds{0.1f};
    if (!Live(session)) co_return;
  }
  IsLockClick = false;
}

engine::Routine WordModeUIHelper::CRCheckWin() {
  const uint64_t session = session_;
  IsLockClick = true;
  // Gives the landing pop, 0.1 s long, time to finish.
  co_await engine::WaitForSeconds{0.25f};
  if (!Live(session)) co_return;
  const size_t n = resultWordList.size();
  for (size_t i = 0; i < n; ++i) {
    engine::ui::RectTransform* body =
        resultWordList[i] ? resultWordList[i]->Container.get() : nullptr;
    if (!body) continue;
    engine::Tweens::Kill(body);
    body->SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(body, 1.2f, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetDelay(0.1f * static_cast<float>(i));
  }
  // Covers the whole wave. With four letters the last bounce starts at 0.3 s and ends at 0.5 s;
  // the wait is 0.6 s.
  co_await engine::WaitForSeconds{0.2f + 0.1f * static_cast<float>(n)};
  if (!Live(session)) co_return;

  std::vector<std::string> read;
  // A missing slot reads as an empty string, so the later letters keep their places. Letters are
  // compared, not tiles, so two tiles with the same letter may swap.
  for (const auto& s : resultWordList) read.push_back(s ? s->letter() : std::string{});
  std::string spelled;
  for (const auto& l : read) spelled += l;
  const bool right = word_rules::WordIsRight(read, word_);
  spdlog::info("Word check: \"{}\" is {}", spelled, right ? "right" : "wrong");
  if (ZelkFramework::SoundController::IsVibration()) engine::Haptics::LightImpact();
  if (resultWordList.empty() || !resultWordList.front()) co_return;
  const ResultWordItem& first = *resultWordList.front();
  if (right) {
    ChangeColor(first.tileCorrcet, resultWordList, [this] {
      for (const auto& t : selectWordList)
        if (t) t->gameObject()->SetActive(false);
      // The win runs as a level routine on the manager, not as a coroutine of this panel. The lock
      // is not released on this branch; the next InitLevel clears it.
      if (LevelManager* lm = LevelManager::I()) lm->StartLevelRoutine(lm->CRShowWin(false));
    });
  } else {
    ChangeColor(first.tileInCorrect, resultWordList, [this] { StartCoroutine(DeselectAllWord()); });
  }
}

void WordModeUIHelper::ChangeColor(engine::Color startColor,
                                   std::vector<engine::Ref<ResultWordItem>> lst,
                                   std::function<void()> callback) {
  StartCoroutine(CRChangeColor(session_, startColor, std::move(lst), std::move(callback)));
}

// The list and callback are taken by value so that they live in the coroutine across its waits;
// references could be left dangling.
engine::Routine WordModeUIHelper::CRChangeColor(uint64_t session, engine::Color startColor,
                                                std::vector<engine::Ref<ResultWordItem>> lst,
                                                std::function<void()> callback) {
  co_await engine::WaitForSecondsRealtime{0.15f};
  if (!Live(session)) co_return;
  for (const auto& s : lst) {
    engine::ui::Image* bg = s ? s->Background.get() : nullptr;
    if (!bg) continue;
    engine::Tweens::Kill(bg);
    bg->SetColor(startColor);
    // Three passes of 0.2 s run to white, back to startColor and to white again. That makes 0.6 s,
    // the wait before the callback, and leaves the slots white.
    engine::Tweens::Color(bg, engine::Color::White(), 0.2f)
        .SetLoops(3, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
  }
  co_await engine::WaitForSecondsRealtime{0.6f};
  if (!Live(session)) co_return;
  if (callback) callback();
}

// Reading stops at the first gap, so each letter's index is its slot's. For CAT with C and T
// placed, one leading letter is right: C gets locked, T will go home and the result is 2, counting
// the A about to be placed.
int WordModeUIHelper::ShowHintWord(std::function<void()> callback) {
  std::vector<std::string> read;
  for (const auto& s : resultWordList) {
    if (!s || s->letter().empty()) break;
    read.push_back(s->letter());
  }
  const int right = word_rules::RightLeadingLetters(read, letters_);
  for (int i = 0; i < right; ++i)
    if (auto* s = resultWordList[static_cast<size_t>(i)].get()) s->IsHintLock = true;
  StartCoroutine(CRRunHint(right, std::move(callback)));
  return right + 1;
}

engine::Routine WordModeUIHelper::CRRunHint(int totalCorrect, std::function<void()> callback) {
  const uint64_t session = session_;
  IsLockClick = true;
  bool anyHeld = false;
  for (size_t i = static_cast<size_t>(std::max(totalCorrect, 0)); i < resultWordList.size(); ++i)
    if (ResultWordItem* slot = resultWordList[i].get()) {
      anyHeld |= static_cast<bool>(slot->SelectWordItems);
      DeselectWord(slot);
    }
  // A tile counts as selected until its letter is home, and the search below skips selected tiles.
  // With a 0.3 s flight this waits 0.35 s.
  if (anyHeld && !selectWordList.empty() && selectWordList.front())
    co_await engine::WaitForSeconds{selectWordList.front()->durationMove + 0.05f};
  co_await engine::NextFrame();
  if (!Live(session)) co_return;
  SelectWordItem* next = nullptr;
  if (static_cast<size_t>(totalCorrect) < letters_.size())
    for (const auto& t : selectWordList)
      if (t && !t->IsSelected && t->letter() == letters_[static_cast<size_t>(totalCorrect)]) {
        next = t.get();
        break;
      }
  // SelectWord refuses to start while locked, so the lock is opened just before it and taken again
  // inside. The slots before totalCorrect are full, so the letter goes to the right place. If no
  // tile was found, SelectWord ignores the null.
  IsLockClick = false;
  SelectWord(next, true);
  co_await engine::WaitForSeconds{0.5f};
  if (!Live(session)) co_return;
  if (callback) callback();
}

void WordModeUIHelper::Update() {
  // Idle time counts only while taps are allowed; a flight or a check starts it from zero.
  if (IsLockClick)
    repeatWagTimeCount = 0;
  else
    repeatWagTimeCount += engine::Time::deltaTime();
  if (repeatWagTimeCount > timeRunWagAgain) {
    repeatWagTimeCount = 0;
    // Stops a round still running, so two never overlap; the kept handle also lets StopAllWag end
    // it.
    wag_.Stop();
    wag_ = StartCoroutine(WagAllSelectTile());
  }
}

engine::Routine WordModeUIHelper::WagAllSelectTile() {
  repeatWagTimeCount = 0;
  // A copy: a new level may change the list while the wag waits.
  std::vector<Ref<SelectWordItem>> tiles = shuffleWordList;
  for (const auto& ref : tiles) {
    SelectWordItem* tile = ref.get();
    if (engine::ui::RectTransform* body = tile ? tile->Container.get() : nullptr) {
      // The tilt goes to -15, then to 15, back and to 15 again, then upright. That takes 0.4 s,
      // less than the 0.5 s step, so the tiles wag one after another. SetTarget ties the sequence
      // to the body, for Kill to find.
      engine::Tweens::NewSequence()
          .Append(engine::Tweens::LocalRotate(body, -15, 0.05f))
          .Append(engine::Tweens::LocalRotate(body, 15, 0.1f).SetLoops(3, engine::LoopType::Yoyo))
          .Append(engine::Tweens::LocalRotate(body, 0, 0.05f))
          .SetTarget(body);
    }
    co_await engine::WaitForSeconds{0.5f};
  }
}

void WordModeUIHelper::StopAllWag() {
  wag_.Stop();
  for (const auto& t : selectWordList)
    if (engine::ui::RectTransform* body = t ? t->Container.get() : nullptr) {
      engine::Tweens::Kill(body);
      // A wag cut short would leave the tile tilted.
      body->SetLocalRotation(0);
    }
}

// Mirrors the tutorial hand onto the panel's overlay after the frame's updates, so it follows the
// hand's latest place.
void WordModeUIHelper::LateUpdate() {
  engine::ui::RectTransform* overlay = tutorialHandOverlay.get();
  if (!overlay) return;
  TutorialManager* tutorial = TutorialManager::I();
  engine::GameObject* hand = tutorial ? tutorial->TutorialHand.get() : nullptr;
  // The manager hides the hand's art while a popup is open.
  const bool shown = hand && hand->activeInHierarchy() &&
                     (!tutorial->TutorialIcon || tutorial->TutorialIcon->enabled());
  if (overlay->gameObject()->activeSelf() != shown) overlay->gameObject()->SetActive(shown);
  if (!shown) return;
  engine::Transform* art =
      hand->childCount() > 0 ? hand->GetChild(0)->transform() : hand->transform();
  overlay->SetPosition(art->position());
  // The world scale is used so that scaling on the hand's parents shows in the overlay too.
  const engine::Vec3 scale = art->lossyScale();
  overlay->SetLocalScale({scale.x, scale.y, 1});
}
