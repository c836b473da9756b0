// The decoration and skin records read from any saved text into one entry per slot or skin,
// with the first of each owned.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "game/data/deco_data.h"
#include "game/data/skin_data.h"

namespace {

// The position in the saved list decides the slot. In the second case the first entry says Type 5
// and still loads as type 0, and the fourth entry is the sofa, slot 3.
TEST(DecoSkinRecords, DecorationsArePaddedToEverySlotAndItsItems) {
  engine::testing::TestApp t;
  auto* deco = engine::GameObject::Create("DecoData")->AddComponent<DecoData>();
  // Three configured sofas set the least length of the list. Missing flags are filled with false,
  // the first is forced to true, and a longer saved list keeps its fourth flag.
  deco->DecoConfig.Sofa.resize(3);
  struct Case {
    const char* saved;
    std::vector<bool> sofa;
  } cases[] = {
      {"", {true, false, false}},
      {R"({"Deco":[{"Type":5,"Unlocks":[false]},{},{},{"Unlocks":[false,false,true,true]}]})",
       {true, false, true, true}},
      {"not a record", {true, false, false}},
  };
  for (const auto& c : cases) {
    deco->SetData(c.saved);
    ASSERT_EQ(deco->Data.Deco.size(), 8u) << c.saved;
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(deco->Data.Deco[i].Type, static_cast<DecoType>(i)) << c.saved;
      EXPECT_TRUE(deco->Data.Deco[i].Unlocks.at(0)) << c.saved << " slot " << i;
    }
    EXPECT_EQ(deco->Data.Deco[3].Unlocks, c.sofa) << c.saved;
  }
  // The flags are merged over the target's length: index 0 comes from the source, index 1 was
  // already true and stays, and the source's fourth flag has no place and is dropped.
  std::vector<bool> to = {false, true, false};
  DecoData::ConvertData({true, false, false, true}, to);
  EXPECT_EQ(to, (std::vector<bool>{true, true, false}));
}

TEST(DecoSkinRecords, SkinsGainTheirConfiguredEntriesAndGiveOnlyLockedUsedOnes) {
  engine::testing::TestApp t;
  auto* skins = engine::GameObject::Create("SkinData")->AddComponent<SkinData>();
  for (int id : {0, 1, 2}) skins->SkinConfig.Boy.Body.push_back({.Id = id});
  skins->SkinConfig.Boy.Body[2].IsUsed = false;
  // Only id 0 is saved, and as locked. Loading unlocks it and adds entries for ids 1 and 2.
  skins->SetData(R"({"Boy":{"Body":{"Unlocks":[{"IsUnlocked":false,"Id":0}]}}})");
  ASSERT_EQ(skins->Data.Boy.Body.Unlocks.size(), 3u);
  EXPECT_TRUE(skins->Data.Boy.Body.Unlocks[0].IsUnlocked);
  EXPECT_TRUE(skins->Data.Girl.Head.Unlocks.empty());

  // False picks without unlocking. With one candidate left, the random pick can only be 1.
  EXPECT_EQ(skins->BonusRandomBoyBody(false), 1) << "0 is owned, 2 is not used";
  EXPECT_FALSE(skins->Data.Boy.Body.Unlocks[1].IsUnlocked);
  EXPECT_EQ(skins->BonusRandomBoyBody(true), 1);
  EXPECT_TRUE(skins->Data.Boy.Body.Unlocks[1].IsUnlocked);
  EXPECT_EQ(skins->BonusRandomBoyBody(true), -1) << "none locked and used";
  EXPECT_EQ(skins->BonusRandomGirlHead(true), -1);
}

}  // namespace
