/*
 * Runs the duel from the first turn to the popup that follows its end. ClickItem or UseHint hands
 * the player's pick to Throw, which scores it against an opponent pick drawn beforehand and starts
 * CRThrow to time the animation, the next draw and the unlock. The loser's layer or one of its
 * pieces then takes clothing off and calls back into NewTurn, ShowWin or ShowLose. The skeleton's
 * look is merged by SetSkin from three skins: the boy, the girl and the hands. The layers'
 * hasShirt and hasTrousers decide what stays off between turns.
 */
#include "game/meta/minigame/minigame_rock_controller.h"

#include <spdlog/spdlog.h>

#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_hud.h"
#include "game/meta/minigame/minigame_rules.h"
#include "services/analytics/game_tracking.h"

namespace {
constexpr const char* kMode = "MinigameRock";
// Keeps the duel's draws apart from the game's other streams of the same seed.
constexpr uint64_t kDuelStream = 0x6475656c;  // "duel"

const char* SideName(bool boy) { return boy ? "boy" : "girl"; }
const char* PieceName(skinCharacter p) {
  switch (p) {
    case skinCharacter::shirt:
      return "shirt";
    case skinCharacter::trousers:
      return "trousers";
    default:
      return "underwear";
  }
}
const char* PickName(ResultCharMiniGame pick) {
  switch (pick) {
    case ResultCharMiniGame::Rock:
      return "rock";
    case ResultCharMiniGame::Paper:
      return "paper";
    case ResultCharMiniGame::Siscors:
      return "scissors";
    default:
      return "nothing";
  }
}
}  // namespace

void MinigameRockController::Awake() {
  instance_ = this;
  if (engine::App* app = engine::App::CurrentOrNull()) rng_.Seed(app->config().seed ^ kDuelStream);
  RegisterMinigame(this);
  if (skeletonMinigameRocks && !skinConfig.skeleton.empty())
    skeletonMinigameRocks->SetSkeletonDataPath(skinConfig.skeleton);
}

void MinigameRockController::OnDestroy() {
  // Another controller may already have taken both places, so each is cleared only if it still
  // points here.
  if (instance_.get() == this) instance_ = nullptr;
  if (RegisteredMinigame() == this) RegisterMinigame(nullptr);
}

void MinigameRockController::SetAnimation(engine::SkeletonAnimation* view, std::string_view name,
                                          bool loop) {
  if (!view || !view->state()) return;
  view->state()->SetAnimation(0, name, loop);
}

void MinigameRockController::AddSkinNamed(engine::Skin& skin, const std::string& name) const {
  // A name the skeleton lacks (also "") adds nothing.
  if (name.empty() || !skeletonMinigameRocks || !skeletonMinigameRocks->skeletonData()) return;
  if (const auto* data = skeletonMinigameRocks->skeletonData()->FindSkin(name)) skin.AddSkin(*data);
}

// Builds one character's skin from scratch. The flags on its layer overrule the names passed in:
// with the trousers already lost, a request for the full trousers adds nameSkinTrousersUnderwear
// instead. An empty name stays empty, which is how RemoveSkin takes the underwear off too.
void MinigameRockController::SetSkinCharacter(engine::Skin& skin, const std::string& shirt,
                                              const std::string& trousers, const std::string& hair,
                                              bool hasBoy) {
  (hasBoy ? nameShirtBoy : nameShirtGirl) = shirt;
  (hasBoy ? nameTrousersBoy : nameTrousersGirl) = trousers;
  skin.Clear();
  const SkinInfor* outfit = OutfitOf(hasBoy);
  const MinigameRockCharacterItem* item = ItemOf(hasBoy);
  const bool wearsShirt = !item || item->hasShirt;
  const bool wearsTrousers = !item || item->hasTrousers;
  AddSkinNamed(skin,
               wearsShirt || shirt.empty() || !outfit ? shirt : outfit->nameSkinShirtUnderwear);
  AddSkinNamed(skin, wearsTrousers || trousers.empty() || !outfit
                         ? trousers
                         : outfit->nameSkinTrousersUnderwear);
  if (outfit) AddSkinNamed(skin, hair);
}

// The three partial skins are merged into one because the skeleton wears a single skin. Resetting
// the slots afterwards drops attachments that the previous skin left in them.
void MinigameRockController::SetSkin() {
  if (!skeletonMinigameRocks || !skeletonMinigameRocks->skeleton()) return;
  engine::Skin combined("my new skin");
  combined.AddSkin(skinBoy);
  combined.AddSkin(skinGirl);
  combined.AddSkin(skinHand);
  skeletonMinigameRocks->skeleton()->SetSkin(combined);
  skeletonMinigameRocks->skeleton()->SetSlotsToSetupPose();
}

void MinigameRockController::SetSkinHand(engine::Skin& skin, ResultCharMiniGame boy,
                                         ResultCharMiniGame girl) {
  skin.Clear();
  const auto handOf = [this](ResultCharMiniGame r, bool isBoy) -> std::string {
    switch (r) {
      case ResultCharMiniGame::Rock:
        return isBoy ? skinConfig.skinBoyRock : skinConfig.skinGirlRock;
      case ResultCharMiniGame::Paper:
        return isBoy ? skinConfig.skinBoyPaper : skinConfig.skinGirlPaper;
      case ResultCharMiniGame::Siscors:
        return isBoy ? skinConfig.skinBoySiscors : skinConfig.skinGirlSiscors;
      default:
        return {};
    }
  };
  AddSkinNamed(skin, handOf(boy, true));
  AddSkinNamed(skin, handOf(girl, false));
}

// Asks for the full outfit, but SetSkinCharacter still keeps off what the layer has lost, so
// between turns this restores only the pieces that are still worn.
void MinigameRockController::DressFully(bool hasBoy) {
  const SkinInfor* outfit = OutfitOf(hasBoy);
  engine::Skin& skin = hasBoy ? skinBoy : skinGirl;
  if (!outfit) {
    skin.Clear();
    return;
  }
  SetSkinCharacter(skin, outfit->nameSkinShirt, outfit->nameSkintrousers, outfit->nameSkinHair,
                   hasBoy);
}

// Draws the opponent's pick before the player chooses, so a click cannot influence it and UseHint
// can look it up. The player's own side waits at Think until Throw fills it in.
void MinigameRockController::ChooseOpponentPick() {
  const ResultCharMiniGame pick = minigame::PickFrom(rng_.Value());
  resultBoy = userHasBoy ? ResultCharMiniGame::Think : pick;
  resultGirl = userHasBoy ? pick : ResultCharMiniGame::Think;
}

void MinigameRockController::StopTurnRoutines() {
  if (turnRoutine_) StopCoroutine(turnRoutine_);
  turnRoutine_ = {};
}

void MinigameRockController::StartGame(int level) {
  StopTurnRoutines();
  indexLevel = level;
  numberHint = 0;
  // A level that yields no outfits keeps the ones set before. They have to be in place ahead of
  // InitCharacter, whose pieces read their sprites and resting places from them.
  if (auto outfits = minigame::OutfitsForLevel(level)) {
    skinInforBoy = skinConfig.Find(static_cast<int32_t>(outfits->boy));
    skinInforGirl = skinConfig.Find(static_cast<int32_t>(outfits->girl));
  }
  if (skeletonMinigameRocks) skeletonMinigameRocks->Initialize(true);
  if (!skeletonMinigameRocks || !skeletonMinigameRocks->valid())
    spdlog::error("minigame: the skeleton {} did not load; the duel draws nothing",
                  skinConfig.skeleton);
  // The side is drawn from rng_ before the opponent's pick. Swapping the two draws would change
  // what a seed plays, and ChooseOpponentPick needs to know the side.
  userHasBoy = rng_.Range(0, 2) == 0;
  for (bool boy : {true, false})
    if (auto* item = ItemOf(boy)) item->InitCharacter();
  DressFully(true);
  DressFully(false);
  NewTurn();
  hasShowTutorial = false;
  hasShowWin = hasShowLose = false;
  if (MinigameHud::current) {
    MinigameHud::current->ShowTutorial(indexLevel > 0);
    MinigameHud::current->ResetMenu();
  }
  ChooseOpponentPick();
  spdlog::info("minigame start: level {}, player {}", indexLevel + 1, SideName(userHasBoy));
}

// Puts the stage back to idle without touching resultBoy and resultGirl. When a piece comes off,
// CRThrow has already drawn the opponent's next pick, and clearing it here would lose it.
void MinigameRockController::NewTurn() {
  hasShowHand = false;
  timeShowHand = 0;
  for (bool boy : {true, false})
    if (auto* item = ItemOf(boy)) item->gameObject()->SetActive(false);
  SetAnimation(skeletonMinigameRocks.get(), animationIdle, true);
  for (bool boy : {true, false}) {
    const SkinInfor* outfit = OutfitOf(boy);
    if (outfit)
      SetSkinCharacter(boy ? skinBoy : skinGirl, outfit->nameSkinShirt, outfit->nameSkintrousers,
                       outfit->nameSkinHair, boy);
  }
  SetSkinHand(skinHand, ResultCharMiniGame::Rock, ResultCharMiniGame::Rock);
  SetSkin();
  saveResultBoy = saveResultGirl = ResultCharMiniGame::Think;
  // Once both outer pieces are gone the underwear becomes the next one to take. It is activated
  // inside a layer that is still hidden, so it can be reached as soon as CRThrow shows that layer.
  for (bool boy : {true, false}) {
    auto* item = ItemOf(boy);
    if (item && !item->hasShirt && !item->hasTrousers && item->underWearObject)
      item->underWearObject->gameObject()->SetActive(true);
  }
}

// Changes only the drawn skin, never the worn flags. That lets a drag show the body beneath and
// ReplaceSkin undo it, while SetSkinHas makes the loss of an outer piece lasting.
void MinigameRockController::RemoveSkin(skinCharacter piece, bool hasBoy) {
  const SkinInfor* outfit = OutfitOf(hasBoy);
  if (!outfit) return;
  engine::Skin& skin = hasBoy ? skinBoy : skinGirl;
  switch (piece) {
    case skinCharacter::shirt:
      SetSkinCharacter(skin, outfit->nameSkinShirtUnderwear, outfit->nameSkintrousers,
                       outfit->nameSkinHair, hasBoy);
      break;
    case skinCharacter::trousers:
      SetSkinCharacter(skin, outfit->nameSkinShirt, outfit->nameSkinTrousersUnderwear,
                       outfit->nameSkinHair, hasBoy);
      break;
    case skinCharacter::underwear:
      SetSkinCharacter(skin, "", "", outfit->nameSkinHair, hasBoy);
      break;
    case skinCharacter::underwear2:
      break;
  }
  SetSkin();
}

// The piece is not needed, because DressFully works from the worn flags. If the underwear is let
// go with both flags false, the names resolve to the two underwear skins and it is back on.
void MinigameRockController::ReplaceSkin(skinCharacter /*piece*/, bool hasBoy) {
  DressFully(hasBoy);
  SetSkin();
}

void MinigameRockController::SetSkinHas(skinCharacter piece, bool hasBoy, bool hasSkin) {
  auto* item = ItemOf(hasBoy);
  if (!item) return;
  if (piece == skinCharacter::shirt) item->hasShirt = hasSkin;
  if (piece == skinCharacter::trousers) item->hasTrousers = hasSkin;
  if (!hasSkin) spdlog::info("minigame: {} loses the {}", SideName(hasBoy), PieceName(piece));
}

void MinigameRockController::ClickItem(ResultCharMiniGame resultUser) {
  if (LevelOver()) return;
  const ResultCharMiniGame opponent = userHasBoy ? resultGirl : resultBoy;
  Throw(resultUser);
  // The rule is the same from either side: the player's pick first gives the player's outcome.
  const ResultBoy seenByPlayer = minigame::TurnResult(resultUser, opponent);
  spdlog::info("minigame turn: {} against {}, player {}", PickName(resultUser), PickName(opponent),
               seenByPlayer == ResultBoy::Win    ? "wins"
               : seenByPlayer == ResultBoy::Lose ? "loses"
                                                 : "draws");
}

void MinigameRockController::UseHint() {
  if (LevelOver()) return;
  hasShowHand = true;
  timeShowHand = 0;
  numberHint += 1;
  const ResultCharMiniGame opponent = userHasBoy ? resultGirl : resultBoy;
  Throw(minigame::PickThatBeats(opponent));
  spdlog::info("minigame turn: hint, player wins");
}

void MinigameRockController::Throw(ResultCharMiniGame resultUser) {
  (userHasBoy ? resultBoy : resultGirl) = resultUser;
  // The result is always the boy's, whoever plays him. If the boy shows scissors and the girl
  // rock, it is Lose, which means a win for a player on the girl's side.
  resultGameorBoy = minigame::TurnResult(resultBoy, resultGirl);
  saveResultBoy = resultBoy;
  saveResultGirl = resultGirl;
  // Only one turn may be running, since two would unlock the UI and start strips twice.
  StopTurnRoutines();
  turnRoutine_ = StartCoroutine(CRThrow());
}

// Plays out a scored turn. The throw animation gets 1.4 s, the result shows for 0.1 s before
// anything unlocks, and the pieces return to rest 0.2 s later, about 1.7 s in all.
engine::Routine MinigameRockController::CRThrow() {
  SetSkinHand(skinHand, saveResultBoy, saveResultGirl);
  SetSkin();
  SetAnimation(skeletonMinigameRocks.get(), animationPlay, false);
  co_await engine::WaitForSeconds(kThrowSeconds);

  const ResultBoy outcome = resultGameorBoy;
  if (outcome == ResultBoy::Drawn) {
    NewTurn();
    if (MinigameHud::current) MinigameHud::current->ShowTutorial(true);
  } else {
    SetAnimation(skeletonMinigameRocks.get(),
                 outcome == ResultBoy::Lose ? animationLose : animationWin, true);
  }
  // Drawn ahead of the unlock below, so the next pick is ready before the player can choose again.
  ChooseOpponentPick();

  co_await engine::WaitForSeconds(kUnlockSeconds);
  const minigame::TurnUnlock unlock = minigame::UnlockAfter(outcome, userHasBoy);
  if (unlock.draw) {
    if (MinigameHud::current) MinigameHud::current->UnlockUIAll();
  } else {
    MinigameRockCharacterItem* loser = ItemOf(unlock.loserIsBoy);
    // NewTurn hid both layers. The loser's has to be active again before its pieces can be dragged
    // or its strip routine started.
    if (loser) loser->gameObject()->SetActive(true);
    if (unlock.playerLost) {
      if (MinigameHud::current) MinigameHud::current->UnlockUI();
      if (loser) loser->StartCoroutine(loser->WaitRunAutoRemoveSkin(unlock.loserIsBoy));
    } else {
      PlayGameSound(&ZelkFramework::SoundController::Deco);
      // ShowTutorial picks between shirt and trousers without checking either flag, so the hint is
      // given only while both are worn.
      if (loser && loser->hasShirt && loser->hasTrousers) StartDragHint(unlock.loserIsBoy);
      if (MinigameHud::current) MinigameHud::current->UnlockUIFull();
    }
  }
  // The automatic strip begins 0.25 s after its routine starts, so this returns the pieces to rest
  // about 0.05 s before the flight reads its starting point.
  co_await engine::WaitForSeconds(0.2f);
  for (bool boy : {true, false})
    if (auto* item = ItemOf(boy)) item->ReplaceWhenUseHint();
}

// The hand's choice also selects the animation: 0 strokes the shirt and 1 the trousers. Without a
// layer the choice is drawn here so that an animation still plays.
void MinigameRockController::StartDragHint(bool hasBoy) {
  MinigameRockCharacterItem* item = ItemOf(hasBoy);
  const int piece = item ? item->ShowTutorial() : engine::Random::Range(0, 2);
  hasShowTutorial = true;
  const char* name = hasBoy ? (piece == 0 ? animationLoseStrokeShirt : animationLoseStrokeTrouser)
                            : (piece == 0 ? animationWinStrokeShirt : animationWinStrokeTrouser);
  SetAnimation(skeletonMinigameRocks.get(), name, true);
}

// A touch on a piece leads here whether or not a hint is showing, hence the early return. With
// one, the stroke animation gives way to the loser's plain loop.
void MinigameRockController::StopTutorialMiniGame(bool hasBoy) {
  if (!hasShowTutorial) return;
  hasShowTutorial = false;
  if (auto* item = ItemOf(hasBoy)) item->StopTutorial();
  SetAnimation(skeletonMinigameRocks.get(), hasBoy ? animationLose : animationWin, true);
}

void MinigameRockController::EndLevel(bool hasBoy) {
  // A CRThrow still in its last wait would otherwise move the pieces back to rest after the level
  // has ended.
  StopTurnRoutines();
  GameTracking::TrackingEndByString(kMode, indexLevel + 1, engine::Time::time(), numberHint);
  SetAnimation(skeletonMinigameRocks.get(),
               hasBoy ? animationMaleLoseFinish : animationFemaleLoseFinish, true);
  if (MinigameHud::current) MinigameHud::current->ShowLockUIFull();
}

void MinigameRockController::ShowWin(bool hasBoy) {
  if (LevelOver()) return;
  hasShowWin = true;
  EndLevel(hasBoy);
  if (MinigameHud::current) MinigameHud::current->ShowWinObject();
  if (auto* levels = LevelManager::I(); levels && levels->fx_complete)
    levels->fx_complete->SetActive(true);
  if (ZelkFramework::SoundController::IsVibration()) engine::Haptics::LightImpact();
  static constexpr ZelkFramework::SoundInfo ZelkFramework::SoundController::*kCheers[] = {
      &ZelkFramework::SoundController::dialog_win_1, &ZelkFramework::SoundController::dialog_win_2,
      &ZelkFramework::SoundController::dialog_win_3};
  PlayGameSound(kCheers[engine::Random::Range(0, 3)]);

  // The counters advance here, once per level won; the popups only show them.
  GameData* data = GameData::I();
  // Read before AdvanceAfterWin rewrites the counters. Indexes start at 0, so 2 is the third
  // level; from there the reward popup replaces the win popup.
  const bool lastLevel = data && data->IndexLevelMinigameCurrent() >= 2;
  if (data) {
    minigame::Counters c{data->IndexLevelMinigame(), data->IndexLevelMinigameCurrent(),
                         LevelManager::numberLevelPlayMinigame, data->AmountCoinMinigame(),
                         data->AmountHintMinigame()};
    c = minigame::AdvanceAfterWin(c);
    data->SetIndexLevelMinigame(c.indexLevel);
    data->SetIndexLevelMinigameCurrent(c.indexLevelCurrent);
    LevelManager::numberLevelPlayMinigame = c.numberLevelPlay;
    data->SetAmountCoinMinigame(c.amountCoin);
    data->SetAmountHintMinigame(c.amountHint);
    spdlog::info("minigame level {} won: pending {} coins, {} hint{}", indexLevel + 1, c.amountCoin,
                 c.amountHint, c.amountHint == 1 ? "" : "s");
  }
  StartCoroutine(CRPushAfter(
      1.0f, lastLevel ? GlobalInfo::RewardCloseMiniGamePopup : GlobalInfo::MinigameRockWinPopup));
}

// A loss leaves the saved counters as they are, so a replay from the popup reads the same current
// index.
void MinigameRockController::ShowLose(bool hasBoy) {
  if (LevelOver()) return;
  hasShowLose = true;
  EndLevel(hasBoy);
  if (MinigameHud::current) MinigameHud::current->ShowLoseObject();
  spdlog::info("minigame level {} lost", indexLevel + 1);
  StartCoroutine(CRPushAfter(1.0f, GlobalInfo::MinigameRockLosePopup));
}

// The identifier is taken by value because the routine outlives the call that started it. The
// blocker set by EndLevel is lifted only after the push, which keeps it up for the whole wait.
engine::Routine MinigameRockController::CRPushAfter(float seconds, std::string identifier) {
  co_await engine::WaitForSeconds(seconds);
  ZelkFramework::CanvasManager::Push(identifier);
  if (MinigameHud::current) MinigameHud::current->UnlockUIFull();
}

// Restarts the same level: the side, the level and the outfits stay, and only a new opponent pick
// is drawn. InitCharacter has to reset the worn flags before DressFully reads them.
void MinigameRockController::ResetGame() {
  StopTurnRoutines();
  numberHint = 0;
  if (skeletonMinigameRocks) skeletonMinigameRocks->Initialize(true);
  SetAnimation(skeletonMinigameRocks.get(), animationIdle, true);
  for (bool boy : {true, false})
    if (auto* item = ItemOf(boy)) item->InitCharacter();
  DressFully(true);
  DressFully(false);
  NewTurn();
  hasShowWin = hasShowLose = false;
  if (MinigameHud::current) MinigameHud::current->ResetMenu();
  ChooseOpponentPick();
}
