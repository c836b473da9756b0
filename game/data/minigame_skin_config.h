// The minigame's outfits and hands ("Data/MinigameRockSkinConfig"): the skeleton's skin names
// for each hand pick and for each outfit's pieces, and the loose pieces' sprites and resting
// places. The world builder loads it and hands it to the duel's controller; the content
// validator checks it against the skeleton.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

// The outfits (SkinName values 0..5) the table must hold.
inline constexpr int kMinigameOutfitCount = 6;
// The drag hint's hand: its animations, and the state each character's hint plays.
inline constexpr const char* kMinigameHandAnimator = "Animations/MinigameHand";
inline constexpr const char* kMinigameHandStateBoy = "MinigameRocks_Tutorial_Boy";
inline constexpr const char* kMinigameHandStateGirl = "MinigameRocks_Tutorial_Girl";

struct SkinInfor {
  int32_t skinName = 0;  // a SkinName
  std::string nameSkinShirt;
  std::string nameSkintrousers;
  std::string nameSkinShirtUnderwear;     // the upper body without the shirt
  std::string nameSkinTrousersUnderwear;  // the legs without the trousers
  std::string nameSkinHair;
  std::string spriteShirt;
  engine::Vec3 posShirt;
  std::string spriteTrousers;
  engine::Vec3 posTrousers;
};
ENGINE_RECORD(SkinInfor, skinName, nameSkinShirt, nameSkintrousers, nameSkinShirtUnderwear,
              nameSkinTrousersUnderwear, nameSkinHair, spriteShirt, posShirt, spriteTrousers,
              posTrousers)

// A character's underwear piece: its sprite and resting place.
struct MinigameUnderwearPiece {
  std::string sprite;
  engine::Vec3 pos;
};
ENGINE_RECORD(MinigameUnderwearPiece, sprite, pos)

struct MinigameRockSkinConfig {
  static constexpr const char* kPath = "Data/MinigameRockSkinConfig";
  // The skeleton the duel plays on.
  std::string skeleton = "Pictures/Minigame/Minigame";
  std::string skinBoyRock;
  std::string skinBoyPaper;
  std::string skinBoySiscors;
  std::string skinGirlRock;
  std::string skinGirlPaper;
  std::string skinGirlSiscors;
  MinigameUnderwearPiece underwearBoy;
  MinigameUnderwearPiece underwearGirl;
  std::vector<SkinInfor> listSkinInfors;

  // The first outfit named `skinName`, or null.
  const SkinInfor* Find(int32_t skinName) const;
  // The six hand skin names, boy's rock, paper, scissors then the girl's.
  std::vector<std::string> HandSkins() const;
};
ENGINE_RECORD(MinigameRockSkinConfig, skeleton, skinBoyRock, skinBoyPaper, skinBoySiscors,
              skinGirlRock, skinGirlPaper, skinGirlSiscors, underwearBoy, underwearGirl,
              listSkinInfors)

// The shipped table; an empty one (logged) when it is missing or does not read, which dresses
// nobody and shows no hands.
MinigameRockSkinConfig LoadMinigameRockSkinConfig();
