// Word levels: the picture asks for a word, and the player spells it from
// shuffled letter tiles on the in-level screen's letter panel. The controller
// reads no touches of its own; the panel's tiles and slots take the taps and
// the panel checks the word and starts the win.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "game/data/levels/word_level_config.h"
#include "game/gameplay/base_mode_controller.h"

namespace engine {
class SkeletonAnimation;
}

class WordModeUIHelper;

class WordModeController : public BaseModeController {
 public:
  engine::Ref<engine::SkeletonAnimation> skeleton;
  std::shared_ptr<const WordLevelConfig> levelConfig;
  int32_t wordRequire = 0;
  // After a hint: the leading letters that are right once it has placed its
  // letter.
  int32_t hintCount = 0;
  engine::Ref<WordModeUIHelper> uiController;
  int32_t tutorialLevelIndex = 0;

  std::string_view AssetType() const override { return WordLevelConfig::kType; }
  GameMode LevelKind() const override { return GameMode::Word; }
  void InitLevel(const std::shared_ptr<LevelAsset>& asset) override;
  engine::Routine CRRunAnimEnd() override;
  bool ShowHint() override;
  engine::Routine ShowTutorial() override;
  std::string GetDescription() override;

  // Lets only the tile with the next letter be tapped and points the hand at
  // it; false when every letter is placed.
  bool UpdateTutorialWord();
};
