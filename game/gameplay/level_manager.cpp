#include "game/gameplay/level_manager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <typeinfo>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/motion/tween.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_pass.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/screen_draws.h"
#include "framework/utility/utility.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_resolution.h"
#include "game/gameplay/modes/mode_table.h"
#include "game/gameplay/tutorial_manager.h"
#include "services/analytics/game_tracking.h"

namespace {

constexpr float kMaskFade = 0.3f;
// How much the picture grows, relative to its scale, once the level is won.
constexpr float kWinGrowth = 0.02f;

std::string Describe(const ChapterConfigItem& chapter, int levelIndex, int realLevelIndex) {
  return fmt::format("{} chapter {} level {} (real {})", GameModeName(chapter.Mode),
                     chapter.ChapterKey, levelIndex, realLevelIndex);
}

}  // namespace

void LevelManager::Awake() {
  ManualSingletonComponent::Awake();
  if (!pool) pool = gameObject()->AddComponent<engine::SpawnPool>();
  allControllerList.clear();
  for (auto* c : gameObject()->GetComponentsInChildren<BaseModeController>(true))
    allControllerList.emplace_back(c);
  unlockBaseIndex = -1;
}

// Routines cannot start before the object is enabled, so the hiding waits for Start.
void LevelManager::Start() { StartCoroutine(CRHideAtStart()); }

engine::Routine LevelManager::CRHideAtStart() {
  co_await engine::NextFrame();
  // A level started (or stopped) before now keeps its world as it left it.
  if (session_ != 0) co_return;
  if (inGame) inGame->SetActive(false);
  if (fx_complete) fx_complete->SetActive(false);
  if (tutorialManager) tutorialManager->gameObject()->SetActive(false);
}

void LevelManager::NewSession() {
  ++session_;
  winRunning_ = false;
  preCompleteRaised_ = false;
  for (auto& h : levelRoutines_) h.Stop();
  levelRoutines_.clear();
  if (whiteMask) engine::Tweens::Kill(whiteMask.get());
}

engine::RoutineHandle LevelManager::StartLevelRoutine(engine::Routine routine) {
  engine::RoutineHandle h = StartCoroutine(std::move(routine));
  if (h.IsRunning()) levelRoutines_.push_back(h);
  return h;
}

void LevelManager::AbandonStart(const std::string& reason) {
  spdlog::error("UnHandle case: {}; back to the home screen", reason);
  StopGame();
  if (auto* menu = ZelkFramework::CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu))
    menu->Pop();
  ZelkFramework::CanvasManager::Push(GlobalInfo::HomeMenu);
}

void LevelManager::StartGame(ChapterConfigItem* chapter, int level, bool isTry) {
  if (!chapter) {
    AbandonStart(fmt::format("no chapter for level {}", level));
    return;
  }
  GameData* data = GameData::I();
  if (!data) {
    AbandonStart("no player record");
    return;
  }
  // Everything that can fail is settled before anything changes.
  LevelResolution resolved = ResolveLevel(*chapter, level, data->StoryLevelSort(),
                                          GlobalInfo::ModeInfo, std::move(warmedLevel_));
  warmedLevel_.reset();
  if (!resolved.warning.empty()) spdlog::warn("{}", resolved.warning);
  const int realLevel = resolved.realLevelIndex;
  BaseModeController* chosen =
      resolved.ok() ? ControllerFor(allControllerList, *resolved.asset) : nullptr;
  if (resolved.ok() && !chosen)
    resolved.error = fmt::format("no controller in the level world plays {}", resolved.asset->type);
  if (!resolved.ok()) {
    AbandonStart(fmt::format("{}: {}", Describe(*chapter, level, realLevel), resolved.error));
    return;
  }

  NewSession();
  inMinigame = false;
  if (data->CountLevelProgress() > 9) data->SetCountLevelProgress(0);
  if (fx_complete) fx_complete->SetActive(false);
  if (inGame) inGame->SetActive(true);
  if (pool) pool->DespawnAll();
  isHintUsed = false;
  isPlaying = false;
  isFinish = false;
  hintCount = 0;
  _startTime = engine::Time::time();
  currentLevelHasFinish = data->GetStateLevel(*chapter, level);
  currentNameMode = chapter->nameMode;
  switch (currentNameMode) {
    case NameMode::Story:
      data->SetKeyChapterStory(chapter->ChapterKey);
      break;
    case NameMode::Recommend:
      data->SetKeyChapterRecommend(chapter->ChapterKey);
      break;
    case NameMode::NewGame:
      data->SetKeyChapterNewgame(chapter->ChapterKey);
      break;
    case NameMode::OtherMode:
      break;
  }
  CurrentChapter = chapter;
  levelIndex = level;
  realLevelIndex = realLevel;
  isTryMode = isTry;
  currentMode = chapter->Mode;
  spdlog::info("level start: {}, {}", Describe(*chapter, levelIndex, realLevelIndex),
               resolved.path);
  GameTracking::TrackingPLay(currentMode, realLevelIndex + 1);
  levelConfig = resolved.asset;
  GameData::HasPushLastModePopup = true;
  data->SetLastPlayChapter(chapter->ChapterHash);
  PlayGameSound(&ZelkFramework::SoundController::new_level);

  for (const auto& c : allControllerList) {
    if (!c) continue;
    engine::Tweens::Kill(c->transform());
    c->gameObject()->SetActive(false);
  }
  if (minigameRockController) minigameRockController->SetActive(false);
  SetCurrentModeController(chosen);
  chosen->gameObject()->SetActive(true);
  chosen->transform()->SetLocalScale({1, 1, 1});
  chosen->transform()->SetPosition({0, 0, 0});
  PrepareLevel();
}

void LevelManager::PrepareLevel() {
  BaseModeController* controller = CurrentModeController();
  if (auto* mask = whiteMask.get()) {
    mask->color = mask->color.WithAlpha(1);
    mask->gameObject()->SetActive(true);
    engine::Tweens::Kill(mask);
  }
  controller->InitLevel(levelConfig);
  bool isTutorial = tutorialManager && tutorialManager->IsShowTutorial(currentMode, realLevelIndex);
  if (tutorialManager) tutorialManager->HideTutorial();

  const uint64_t session = session_;
  if (auto* mask = whiteMask.get()) {
    engine::Ref<engine::SpriteRenderer> ref = mask;
    engine::Tweens::Float(1, 0, kMaskFade,
                          [ref](float a) {
                            if (auto* m = ref.get()) m->color = m->color.WithAlpha(a);
                          })
        .SetEase(engine::Ease::Linear)
        .SetTarget(mask)
        .OnComplete([self = engine::Ref<LevelManager>(this), session, isTutorial] {
          if (LevelManager* lm = self.get()) lm->OnMaskFaded(session, isTutorial);
        });
  } else {
    OnMaskFaded(session, isTutorial);
  }
  LevelStarted started;
  started.chapter = CurrentChapter;
  started.mode = currentMode;
  started.levelKind = controller->LevelKind();
  started.levelIndex = levelIndex;
  started.realLevelIndex = realLevelIndex;
  started.description = controller->GetDescription();
  OnStartGame.Invoke(started);
  OnTutorial.Invoke(isTutorial);
}

void LevelManager::OnMaskFaded(uint64_t session, bool isTutorial) {
  if (session != session_) return;
  isPlaying = true;
  if (whiteMask) whiteMask->gameObject()->SetActive(false);
  if (tutorialManager) tutorialManager->gameObject()->SetActive(true);
  if (!isTutorial) return;
  if (currentMode == GameMode::Story && levelIndex == 0) GameTracking::TrackTutorialBegin();
  if (BaseModeController* c = CurrentModeController()) StartLevelRoutine(c->ShowTutorial());
}

void LevelManager::StopGame() {
  NewSession();
  if (fx_complete) fx_complete->SetActive(false);
  if (inGame) inGame->SetActive(false);
  // What lies outside the level's root goes with it too: a half-faded mask, a walking hand.
  if (whiteMask) whiteMask->gameObject()->SetActive(false);
  if (tutorialManager) tutorialManager->HideTutorial();
  isPlaying = false;
  isFinish = false;
}

void LevelManager::NextLevel() {
  StopGame();
  StartGame(CurrentChapter, levelIndex + 1, isTryMode);
}

void LevelManager::StopMinigame() {
  inMinigame = false;
  if (fx_complete) fx_complete->SetActive(false);
  if (minigameRockController) minigameRockController->SetActive(false);
  if (inGame) inGame->SetActive(false);
}

bool LevelManager::IsFinishMiniGame() {
  GameData* data = GameData::I();
  return data && data->HadUseMinigame() &&
         data->NextMinigame() <= ZelkFramework::Utility::GetCurrentTime();
}

void LevelManager::NextMode() {
  StopGame();
  spdlog::error("TODO");
}

engine::Routine LevelManager::CRShowWin() {
  engine::RoutineHandle h = StartCoroutine(CRShowWin(false));
  co_await h;
}

engine::Routine LevelManager::CRShowWin(bool skip) {
  (void)skip;
  GameData* data = GameData::I();
  BaseModeController* controller = CurrentModeController();
  if (winRunning_ || isFinish || !data || !CurrentChapter || !controller) co_return;
  winRunning_ = true;
  const uint64_t session = session_;
  ChapterConfigItem* chapter = CurrentChapter;
  engine::Ref<BaseModeController> controllerRef = controller;

  // A level migrated as Unlock was never won, so its first win counts like one from Lock.
  const auto& states = data->GetLevelUnlocks(*chapter);
  const bool isNew = levelIndex < 0 || static_cast<size_t>(levelIndex) >= states.size() ||
                     !IsLevelDone(states[static_cast<size_t>(levelIndex)]);
  data->SetCountLevelPlayed(data->CountLevelPlayed() + 1);
  LevelWon won;
  won.chapter = chapter;
  won.mode = currentMode;
  won.levelIndex = levelIndex;
  won.realLevelIndex = realLevelIndex;
  won.isNew = isNew;
  won.isHintUsed = isHintUsed;
  OnLevelWon.Invoke(won);
  if (isNew) data->SetCountLevelProgress(data->CountLevelProgress() + 1);
  data->GetUnlockInfo(*chapter).currentLevel = levelIndex + 1;
  // The chapter's holder is written in place, so the record is marked by hand.
  data->Save();

  PlayGameSound(&ZelkFramework::SoundController::level_complete);
  if (tutorialManager) tutorialManager->HideTutorial();
  if (data->LevelFinished() == 0) GameTracking::TrackTutorialEnd();
  PlayGameSound(&ZelkFramework::SoundController::firework1);
  if (!isFinish) {
    isFinish = true;
    GameTracking::TrackingEnd(currentMode, realLevelIndex + 1, engine::Time::time() - _startTime,
                              hintCount);
  }

  engine::RoutineHandle end = StartCoroutine(controller->CRRunAnimEnd());
  co_await end;
  if (session != session_) co_return;
  RaisePreComplete();
  data->FinishLevel(*chapter, levelIndex, isTryMode);
  spdlog::info("level won: {}", Describe(*chapter, levelIndex, realLevelIndex));
  ChapterConfigItem* nextChapterUnlocked = GlobalInfo::GetNextChapterToPlay(chapter);
  if (pool) pool->DespawnAll();
  isPlaying = false;
  if (fx_complete) {
    fx_complete->SetActive(true);
    if (auto* fx = fx_complete->GetComponent<engine::ParticleSystem>()) fx->Play();
  }
  if (ZelkFramework::SoundController::IsVibration()) engine::Haptics::LightImpact();

  co_await engine::WaitForSeconds{1.0f};
  if (session != session_) co_return;
  using ZelkFramework::SoundController;
  static constexpr ZelkFramework::SoundInfo SoundController::*kCheers[] = {
      &SoundController::dialog_win_1, &SoundController::dialog_win_2,
      &SoundController::dialog_win_3};
  PlayGameSound(kCheers[engine::Random::Range(0, 3)]);
  if (auto* c = controllerRef.get())
    engine::Tweens::Scale(c->transform(), engine::Vec3{kWinGrowth, kWinGrowth, kWinGrowth}, 0.6f)
        .SetRelative();

  co_await engine::WaitForSeconds{0.6f};
  if (session != session_) co_return;
  if (BeforeWinPopup) {
    engine::RoutineHandle hold = StartLevelRoutine(BeforeWinPopup(won));
    co_await hold;
    // The hold may end long after its level was left.
    if (session != session_) co_return;
  }
  if (!ZelkFramework::CanvasManager::Push(GlobalInfo::WinPopup, {nextChapterUnlocked, false})) {
    // The win is saved; without its popup the way on is the home screen.
    OnComplete.Invoke();
    AbandonStart("the win popup cannot be built");
    co_return;
  }
  OnComplete.Invoke();
  co_await engine::NextFrame();
  if (session == session_) winRunning_ = false;
}

void LevelManager::RaisePreComplete() {
  if (preCompleteRaised_) return;
  preCompleteRaised_ = true;
  OnPreComplete.Invoke();
}

void LevelManager::TutorialOver() { OnTutorial.Invoke(false); }

void LevelManager::SetSkip() { StartLevelRoutine(CRShowWin(false)); }

void LevelManager::CheatCheckWin() { StartLevelRoutine(CRShowWin()); }

bool LevelManager::ShowHint() {
  hintCount += 1;
  isHintUsed = true;
  OnHintUsed.Invoke();
  BaseModeController* c = CurrentModeController();
  const bool shown = c && c->ShowHint();
  spdlog::info("level hint {}: {}", hintCount, shown ? "shown" : "none to show");
  return shown;
}

engine::Routine LevelManager::DelaySetPlay() {
  const uint64_t session = session_;
  co_await engine::WaitForEndOfFrame{};
  co_await engine::WaitForEndOfFrame{};
  if (session == session_) isPlaying = true;
}

engine::Routine LevelManager::ForceLoadRequireData() {
  LevelManager* self = I();
  if (!self) co_return;
  // A copy: the list may change while a warm-up waits.
  std::vector<engine::Ref<BaseModeController>> controllers = self->allControllerList;
  for (const auto& c : controllers)
    if (c && WarmsUpWhileLoading(*c)) {
      engine::RoutineHandle h = self->StartCoroutine(c->PrepareData());
      co_await h;
    }
  // What each mode draws with is made on the side, a frame each, then the first level's
  // pictures, so the loading frames share the work and none holds two pieces of it; the warm-up
  // does not wait for it.
  self->StartCoroutine(PrepareViewsThenFirstLevel(std::move(controllers)));
}

engine::Routine LevelManager::PrepareViewsThenFirstLevel(
    std::vector<engine::Ref<BaseModeController>> controllers) {
  co_await PrepareViewsAFrameEach(std::move(controllers));
  if (LevelManager* self = I()) co_await self->WarmFirstLevel();
}

ChapterConfigItem* LevelManager::FirstLaunchChapter() {
  GameData* data = GameData::I();
  if (!data || !data->IsFirstPlay()) return nullptr;
  return GlobalInfo::GetChapterByModeAndLevel(GameMode::Story, 0);
}

engine::Routine LevelManager::WarmFirstLevel() {
  ChapterConfigItem* chapter = FirstLaunchChapter();
  GameData* data = GameData::I();
  if (!chapter || !data) co_return;
  LevelResolution resolved =
      ResolveLevel(*chapter, 0, data->StoryLevelSort(), GlobalInfo::ModeInfo);
  BaseModeController* controller =
      resolved.ok() ? ControllerFor(allControllerList, *resolved.asset) : nullptr;
  if (!controller) co_return;  // the level start reports it
  warmedLevel_ = resolved.asset;
  std::vector<engine::SpriteDraw> draws;
  controller->PlanLevelDraws(*resolved.asset, draws);
  // The win grows the controller's whole world, so its pictures are drawn that much bigger too
  // (any size between falls in the bucket of one end or the other).
  const size_t planned = draws.size();
  for (size_t i = 0; i < planned; ++i)
    draws.push_back({draws[i].sprite, draws[i].pixelSize * (1.0f + kWinGrowth)});
  // The level start's white mask: only the test that finds it plain (it is drawn as a fill).
  if (whiteMask)
    if (engine::Camera* main = engine::Camera::main())
      draws.push_back(whiteMask->PlannedDraw(*main));
  // The win's burst: small dots, of a picture file that has one raster whatever the size.
  if (fx_complete)
    if (auto* fx = fx_complete->GetComponent<engine::ParticleSystem>(); fx && fx->texture.valid())
      draws.push_back({fx->texture, {1, 1}});
  // The in-level screen opens with the level, closed until then: its art at today's sizes.
  if (GameMenu* menu = GameMenu::I()) engine::ui::PlanImageDraws(*menu->gameObject(), draws);
  // The in-level screen's labels with the level's texts, laid out a frame each before it opens.
  if (GameMenu* menu = GameMenu::I())
    co_await menu->LayOutLevelTexts(resolved.realLevelIndex,
                                    controller->DescriptionOf(*resolved.asset));
  // Then the first win's popups as they open: the win popup popping in, the missions' popup
  // over it with the rows it makes from its template. Each is loaded (as its push would load
  // it) in a frame of its own, once what comes before is made.
  const std::pair<const char*, bool> popups[] = {{GlobalInfo::WinPopup, false},
                                                 {GlobalInfo::MissionPopup, true}};
  size_t nextPopup = 0;
  // One raster at a time on a worker (a big picture takes milliseconds), collected by a
  // later loading frame; sizes already made cost nothing.
  size_t next = 0;
  for (;;) {
    co_await engine::NextFrame();
    engine::RenderModule* render = engine::RenderModule::Current();
    if (!render) co_return;
    engine::TextureCache& cache = render->textures();
    cache.CollectPrefetched();
    if (cache.prefetching() > 0) continue;
    if (next == draws.size()) {
      if (nextPopup == std::size(popups)) co_return;
      const auto& [identifier, withHidden] = popups[nextPopup++];
      ZelkFramework::PlanScreenDraws(identifier, withHidden, draws);
      continue;
    }
    const size_t before = cache.rasterCount();
    for (; next < draws.size() && cache.rasterCount() == before; ++next)
      engine::RenderContext::Prepare(cache, draws[next].sprite, draws[next].pixelSize, true);
  }
}

engine::Routine LevelManager::PrepareViewsAFrameEach(
    std::vector<engine::Ref<BaseModeController>> controllers) {
  for (const auto& c : controllers) {
    co_await engine::NextFrame();
    if (c) co_await c->PrepareViews();
  }
}

engine::Routine LevelManager::WaitGoToTabMission() {
  co_await engine::WaitUntil{[this] { return hasStartHomeMenu; }};
  GlobalInfo::goToTabMission.Invoke();
}

void LevelManager::GoToTabMission() { StartCoroutine(WaitGoToTabMission()); }
