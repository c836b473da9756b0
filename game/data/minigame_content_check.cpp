/*
 * Checks the minigame's data against its assets and writes each problem into the ContentReport it
 * is handed, so one run can list several. CheckMinigameContent is the entry: it checks the drag
 * hint's hand, loads the skin table and passes it to CheckMinigameConfig. A skeleton, animator or
 * table that fails to load ends the function that needed it, while a missing skin, sprite or
 * animation is noted and checking goes on.
 */
#include "game/data/minigame_content_check.h"

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data.h"

namespace {
// The animations the duel plays.
constexpr const char* kAnimations[] = {"Idle",
                                       "playgame",
                                       "Male_Loser",
                                       "Male_Win",
                                       "Female_Loser_stroke_shirt",
                                       "Female_Loser_stroke_trouser",
                                       "Male_Loser_stroke_shirt",
                                       "Male_Loser_stroke_trouser",
                                       "Male_Loser_Che",
                                       "Female_Loser_Che"};
}  // namespace

void CheckMinigameConfig(const MinigameRockSkinConfig& config, ContentReport& report) {
  const std::string where = MinigameRockSkinConfig::kPath;
  // Every skin and animation lookup below goes through this skeleton, so without it the check
  // stops after one error instead of reporting each name.
  auto skeleton = engine::SkeletonData::Load(config.skeleton);
  if (!skeleton) {
    report.Error("minigame",
                 fmt::format("{}: the skeleton {} is missing or broken", where, config.skeleton));
    return;
  }
  auto skin = [&](const std::string& name, const std::string& what) {
    if (name.empty() || !skeleton->FindSkin(name))
      report.Error("minigame", fmt::format("{}: {} names the skin \"{}\", which {} lacks", where,
                                           what, name, config.skeleton));
  };
  auto sprite = [&](const std::string& path, const std::string& what) {
    if (path.empty() || !engine::Resources::Resolve(path, {".svg", ".png"}))
      report.Error("minigame", fmt::format("{}: {} sprite {} is missing", where, what, path));
  };
  for (const auto& hand : config.HandSkins()) skin(hand, "a hand");
  // Find answers with the first entry for a number, so a second entry with the same skinName, or
  // one outside 0 to 5, is not looked at here.
  for (int n = 0; n < kMinigameOutfitCount; ++n) {
    const SkinInfor* outfit = config.Find(n);
    if (!outfit) {
      report.Error("minigame", fmt::format("{}: outfit {} has no entry", where, n));
      continue;
    }
    const std::string what = fmt::format("outfit {}", n);
    // Pointers keep the list from copying the five strings.
    for (const std::string* s :
         {&outfit->nameSkinShirt, &outfit->nameSkintrousers, &outfit->nameSkinShirtUnderwear,
          &outfit->nameSkinTrousersUnderwear, &outfit->nameSkinHair})
      skin(*s, what);
    sprite(outfit->spriteShirt, what + "'s shirt");
    sprite(outfit->spriteTrousers, what + "'s trousers");
  }
  sprite(config.underwearBoy.sprite, "the boy's underwear");
  sprite(config.underwearGirl.sprite, "the girl's underwear");
  for (const char* a : kAnimations)
    if (!skeleton->FindAnimation(a))
      report.Error("minigame", fmt::format("{} lacks the animation {}", config.skeleton, a));
}

void CheckMinigameHand(ContentReport& report) {
  auto hand = engine::AnimatorController::Load(kMinigameHandAnimator);
  if (!hand) {
    report.Error("minigame", fmt::format("the drag hint's hand {} is missing or broken",
                                         kMinigameHandAnimator));
    return;
  }
  // States are looked up by the hash of their name, and a negative index means the animator has
  // none.
  for (const char* state : {kMinigameHandStateBoy, kMinigameHandStateGirl})
    if (hand->FindState(engine::StringHash32(state)) < 0)
      report.Error("minigame", fmt::format("{} lacks the state {}", kMinigameHandAnimator, state));
}

void CheckMinigameContent(ContentReport& report) {
  // The hand does not depend on the table, so it is checked first and its errors are reported even
  // when the table fails to load.
  CheckMinigameHand(report);
  MinigameRockSkinConfig config;
  if (!engine::Resources::LoadRecord(MinigameRockSkinConfig::kPath, config)) {
    report.Error("minigame", fmt::format("{} is missing or broken", MinigameRockSkinConfig::kPath));
    return;
  }
  CheckMinigameConfig(config, report);
}
