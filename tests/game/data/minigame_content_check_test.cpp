/*
 * Runs CheckMinigameConfig on the loaded rock skin configuration, which must pass, and then on the
 * same object after three edits. Each edit must give one message under the "minigame" rule, in the
 * order hand skin, sprite, missing outfit.
 */
#include "game/data/minigame_content_check.h"

#include <gtest/gtest.h>

#include "data_test_support.h"

namespace {

using datatest::DataTest;

TEST_F(DataTest, MinigameTableNamesWhatTheSkeletonLacks) {
  MinigameRockSkinConfig config = LoadMinigameRockSkinConfig();
  // Six entries are required before the edits: removing the last leaves indices 0 to 4, hence
  // "outfit 5" below.
  ASSERT_EQ(config.listSkinInfors.size(), 6u);
  ContentReport good;
  CheckMinigameConfig(config, good);
  EXPECT_FALSE(good.HasErrors());

  config.skinGirlPaper = "hand/girl_fist";                      // a hand skin the skeleton lacks
  config.listSkinInfors[1].spriteShirt = "Sprites/Minigame/x";  // a missing sprite
  config.listSkinInfors.pop_back();                             // CamisoleFemale has no outfit
  ContentReport bad;
  CheckMinigameConfig(config, bad);
  std::vector<std::string> messages;
  for (const auto& i : bad.issues())
    if (i.rule == "minigame") messages.push_back(i.message);
  // Stops the test here on a wrong count, since the next lines index all three messages.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find("hand/girl_fist"), std::string::npos) << messages[0];
  EXPECT_NE(messages[1].find("Sprites/Minigame/x"), std::string::npos) << messages[1];
  EXPECT_NE(messages[2].find("outfit 5 has no entry"), std::string::npos) << messages[2];
}

}  // namespace
