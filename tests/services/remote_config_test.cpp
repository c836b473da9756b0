// The force-item set of the remote configuration: which lists load, what each leaves in force,
// and the saved list read back with the record.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "services/remote_config/game_remote_config.h"

namespace {

using Set = std::set<std::string, std::less<>>;

class ForceItemTest : public ::testing::Test {
 protected:
  void SetUp() override { GameRemoteConfig::sForceUseItem.reset(); }
  void TearDown() override { GameRemoteConfig::sForceUseItem.reset(); }
  engine::testing::LogCapture log;
  engine::App app;
};

TEST_F(ForceItemTest, ListsLoadTrimmedAndJunkChangesNothing) {
  struct Case {
    const char* text;
    bool loads;
    std::optional<Set> after;  // the set in force afterwards, from a run that had {"7"}
  } cases[] = {
      {"", true, Set{"7"}},  // the empty list keeps this run's set
      {"3", true, Set{"3"}},
      {"3;12", true, Set{"3", "12"}},
      {"3; 12", true, Set{"3", "12"}},
      {" 12 ;3;;3", true, Set{"3", "12"}},
      {";;", false, Set{"7"}},
      {" ", false, Set{"7"}},
  };
  for (const auto& c : cases) {
    GameRemoteConfig::sForceUseItem = Set{"7"};
    EXPECT_EQ(GameRemoteConfig::LoadForceItem(c.text), c.loads) << '"' << c.text << '"';
    EXPECT_EQ(GameRemoteConfig::sForceUseItem, c.after) << '"' << c.text << '"';
  }
  GameRemoteConfig::sForceUseItem.reset();
  EXPECT_FALSE(GameRemoteConfig::IsForceItem("3")) << "no list loaded yet";
  EXPECT_TRUE(GameRemoteConfig::LoadForceItem("12; 30"));
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("12"));
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("30"));
  EXPECT_FALSE(GameRemoteConfig::IsForceItem("3"));
}

TEST_F(ForceItemTest, SavedListIsInForceFromTheStartAndKeptAsItCame) {
  auto* remote = engine::GameObject::Create("Remote")->AddComponent<GameRemoteConfig>();
  remote->SetData(R"({"levelForceItemData":"4 ; 9"})");
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("4"));
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("9"));
  EXPECT_EQ(remote->mSaveData.levelForceItemData, "4 ; 9");
  // A saved junk list leaves the set as it was and the text as it came.
  remote->SetData(R"({"levelForceItemData":";;"})");
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("4"));
  EXPECT_EQ(remote->mSaveData.levelForceItemData, ";;");
  EXPECT_TRUE(log.Contains("names no level"));
}

}  // namespace
