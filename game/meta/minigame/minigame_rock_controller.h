// The rock-paper-scissors duel between the boy and the girl: one skeleton with both characters
// and their hands, dressed by combining skins, and a clothing layer per character with the
// pieces that come off. The player plays one side, chosen at random for each level; each turn
// the loser loses a piece (the player's own automatically, the opponent's by dragging), and the
// underwear decides the level. LevelManager reaches it through MinigameHost.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/data/minigame_skin_config.h"
#include "game/gameplay/minigame_link.h"
#include "game/meta/minigame/minigame_rock_character_item.h"

class MinigameRockController : public engine::Behaviour, public MinigameHost {
 public:
  static constexpr const char* animationIdle = "Idle";
  static constexpr const char* animationPlay = "playgame";
  static constexpr const char* animationLose = "Male_Loser";
  static constexpr const char* animationWin = "Male_Win";
  static constexpr const char* animationWinStrokeShirt = "Female_Loser_stroke_shirt";
  static constexpr const char* animationWinStrokeTrouser = "Female_Loser_stroke_trouser";
  static constexpr const char* animationLoseStrokeShirt = "Male_Loser_stroke_shirt";
  static constexpr const char* animationLoseStrokeTrouser = "Male_Loser_stroke_trouser";
  static constexpr const char* animationMaleLoseFinish = "Male_Loser_Che";
  static constexpr const char* animationFemaleLoseFinish = "Female_Loser_Che";
  static constexpr float kThrowSeconds = 1.4f;
  static constexpr float kUnlockSeconds = 0.1f;

  static MinigameRockController* I() { return instance_.get(); }

  engine::Ref<engine::SkeletonAnimation> skeletonMinigameRocks;
  engine::Ref<MinigameRockCharacterItem> characterItemBoy;
  engine::Ref<MinigameRockCharacterItem> characterItemGirl;
  MinigameRockSkinConfig skinConfig;

  bool userHasBoy = true;
  const SkinInfor* skinInforBoy = nullptr;
  const SkinInfor* skinInforGirl = nullptr;
  ResultCharMiniGame resultBoy = ResultCharMiniGame::Think;
  ResultCharMiniGame resultGirl = ResultCharMiniGame::Think;
  ResultCharMiniGame saveResultBoy = ResultCharMiniGame::Think;
  ResultCharMiniGame saveResultGirl = ResultCharMiniGame::Think;
  ResultBoy resultGameorBoy = ResultBoy::Drawn;
  std::string nameShirtBoy, nameTrousersBoy, nameShirtGirl, nameTrousersGirl;
  engine::Skin skinHand{"skin Hand"};
  engine::Skin skinBoy{"skin Boy"};
  engine::Skin skinGirl{"skin Girl"};
  bool hasShowHand = false;
  float timeShowHand = 0;
  bool hasShowTutorial = false;
  bool hasShowWin = false;
  bool hasShowLose = false;
  int32_t indexLevel = 0;
  int32_t numberHint = 0;

  // MinigameHost.
  void StartGame(int indexLevel) override;
  void ClickItem(ResultCharMiniGame resultUser) override;
  void UseHint() override;
  void ResetGame() override;
  bool UserHasBoy() const override { return userHasBoy; }
  bool HasShowHand() const override { return hasShowHand; }
  void SetSkinHas(skinCharacter piece, bool hasBoy, bool hasSkin) override;

  void NewTurn();
  void RemoveSkin(skinCharacter piece, bool hasBoy);
  void ReplaceSkin(skinCharacter piece, bool hasBoy);
  void StopTutorialMiniGame(bool hasBoy);
  // `hasBoy` names the character that lost: the opponent for a win, the player for a loss.
  // Each runs once per level, and a level that has ended in one never ends in the other.
  void ShowWin(bool hasBoy);
  void ShowLose(bool hasBoy);
  void SetSkinCharacter(engine::Skin& skin, const std::string& shirt, const std::string& trousers,
                        const std::string& hair, bool hasBoy);
  void SetSkin();
  void SetSkinHand(engine::Skin& skin, ResultCharMiniGame boy, ResultCharMiniGame girl);
  void SetAnimation(engine::SkeletonAnimation* view, std::string_view name, bool loop);

  const SkinInfor* OutfitOf(bool hasBoy) const { return hasBoy ? skinInforBoy : skinInforGirl; }
  MinigameRockCharacterItem* ItemOf(bool hasBoy) const {
    return hasBoy ? characterItemBoy.get() : characterItemGirl.get();
  }
  bool LevelOver() const { return hasShowWin || hasShowLose; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void AddSkinNamed(engine::Skin& skin, const std::string& name) const;
  void DressFully(bool hasBoy);
  void ChooseOpponentPick();
  void Throw(ResultCharMiniGame resultUser);
  engine::Routine CRThrow();
  engine::Routine CRPushAfter(float seconds, std::string identifier);
  void StartDragHint(bool hasBoy);
  void StopTurnRoutines();
  // What a won and a lost level share: "END", the loser's finish loop, the full blocker.
  void EndLevel(bool hasBoy);

  static inline engine::Ref<MinigameRockController> instance_;
  engine::RoutineHandle turnRoutine_;
  // The sides and the opponent's picks: drawn from the run's seed alone, so that a seeded run
  // plays the same duel whatever else the game draws meanwhile.
  engine::Rng rng_;
};
