// The floor tutorial over the shipped house: the whole road from floor 0's unlock to the home
// screen's hook, the claim shown only while floor 0 holds at most 9 coins, and the steps a
// restart resets.
#include "game/meta/floor_tutorial.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "floor_screen_support.h"
#include "game/gameplay/ui_tutorial.h"
#include "game/meta/floor_shop_item.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_top_bar.h"

namespace floortest {
namespace {

using Step = FloorTutorialStep;

TEST(FloorTutorialRules, ARestartResetsTheStepsThatCannotGoOn) {
  struct Case {
    Step saved;
    // The step after a restart with floor 0's first character owned or not, and with
    // something left to buy on floor 0 or not: {not owned, left}, {not owned, nothing left},
    // {owned, left}, {owned, nothing left}.
    Step after[4];
  } cases[] = {
      {Step::None, {Step::None, Step::None, Step::None, Step::None}},
      {Step::ClickBuyMore, {Step::ClickBuyMore, Step::ClickBuyMore, Step::None, Step::None}},
      {Step::BuyCharacter, {Step::None, Step::None, Step::None, Step::None}},
      {Step::CloseFloorShop, {Step::CloseFloorShop, Step::None, Step::CloseFloorShop, Step::None}},
      {Step::Claim, {Step::None, Step::None, Step::None, Step::None}},
      {Step::CloseFloorMenu, {Step::None, Step::None, Step::None, Step::None}},
      {Step::PlayNewLevel, {Step::None, Step::None, Step::None, Step::None}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(floor_tutorial::StepAfterRestart(c.saved, i >= 2, i % 2 == 0), c.after[i])
          << FloorTutorialStepName(c.saved) << " case " << i;
}

class FloorTutorialTest : public FloorScreenTest {
 protected:
  void TearDown() override {
    GlobalInfo::ShowTutorialPlay = nullptr;
    FloorScreenTest::TearDown();
  }
  // Taps the overlay's frame once its delay has passed.
  void TapFrame(double wait) {
    t.StepSeconds(wait);
    ASSERT_TRUE(UiTutorial::IsShow) << "no frame to tap";
    UiTutorial::I()->RegionButton->Click();
    t.Step();
  }
  Step step() const { return data->FloorTutorialStep(); }
};

TEST_F(FloorTutorialTest, TheWholeRoadPaysTheBuyAndTheClaimAndEndsOnTheHomeScreen) {
  data->SetCountLevelPlayed(2);
  floors->Data.floors[0].markUnlock = true;
  int homeSteps = 0;
  GlobalInfo::ShowTutorialPlay = [&] {
    ++homeSteps;
    data->SetFloorTutorialStep(Step::PlayNewLevel);
  };
  const int32_t coins = data->Coin();
  FloorMenu* menu = Open();
  FloorController* floor = menu->GetFloorController(0);
  EXPECT_EQ(step(), Step::ClickBuyMore);
  int signs = 0;
  for (FloorObjectController* o : floor->all) signs += o->buyMore && o->buyMore->activeSelf();
  EXPECT_EQ(signs, 1) << "only the first character's sign, no random ones";
  EXPECT_TRUE(floor->characters.front()->buyMore->activeSelf());
  t.StepSeconds(0.6);
  Shot("floor_tutorial_sign.png");

  TapFrame(0);  // the sign: the shop opens on the first character
  t.StepSeconds(0.5);
  FloorShopPopup* shop = FloorShopPopup::Shown();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(step(), Step::BuyCharacter);
  const int32_t price = GlobalInfo::FloorConfigs.floors[0].characters[0].price;
  EXPECT_EQ(data->Coin(), coins + price) << "the game gives the price";

  TapFrame(0.4);  // the row: bought
  EXPECT_EQ(step(), Step::CloseFloorShop);
  EXPECT_TRUE(floors->IsUnlockCharacter(0, 0));
  EXPECT_EQ(data->Coin(), coins) << "the coins after the buy equal those before";
  EXPECT_TRUE(t.log().Contains("floor shop: floor 0 character 0 bought for " +
                               std::to_string(price) + " coins"));

  TapFrame(0.3);  // the close button: the list slides back, the claim is framed
  t.StepSeconds(0.6);
  EXPECT_EQ(timer->GetNumCoins(0), 10);
  EXPECT_EQ(floor->floorTopBar->textFloorCoin->text(), "10") << "counted up to 10";

  TapFrame(0.2);  // the claim
  EXPECT_EQ(step(), Step::Claim);
  EXPECT_EQ(data->Coin(), coins + 10);
  EXPECT_TRUE(t.log().Contains("floors: floor 0 claim 10 coins"));

  TapFrame(0.9);  // the quit button
  t.StepSeconds(0.5);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::FloorMenu), nullptr);
  EXPECT_EQ(homeSteps, 1);
  EXPECT_EQ(step(), Step::PlayNewLevel);
  for (const char* line : {"floor tutorial: ClickBuyMore", "floor tutorial: BuyCharacter",
                           "floor tutorial: CloseFloorShop", "floor tutorial: Claim",
                           "floor tutorial: CloseFloorMenu", "floor tutorial: PlayNewLevel"})
    EXPECT_TRUE(t.log().Contains(line)) << line;
}

TEST_F(FloorTutorialTest, TheClaimWaitsForAShopClosingWithAtMostNineCoins) {
  Own(0, {0});
  FloorMenu* menu = Open();
  data->SetFloorTutorialStep(Step::CloseFloorShop);
  timer->SetNumCoin(0, 12);
  menu->GetFloorController(0)->OnShopButton();
  t.StepSeconds(0.5);
  ASSERT_NE(FloorShopPopup::Shown(), nullptr);
  FloorShopPopup::Shown()->Pop();
  t.StepSeconds(1);
  EXPECT_FALSE(UiTutorial::IsShow);
  EXPECT_EQ(step(), Step::CloseFloorShop);
  EXPECT_EQ(timer->GetNumCoins(0), 12);

  timer->SetNumCoin(0, 4.5);
  menu->GetFloorController(0)->OnShopButton();
  t.StepSeconds(0.5);
  FloorShopPopup::Shown()->Pop();
  t.StepSeconds(0.4);
  EXPECT_TRUE(UiTutorial::IsShow) << "the claim is framed";
  EXPECT_EQ(timer->GetNumCoins(0), 10) << "the pool holds the ten at once";
}

TEST_F(FloorTutorialTest, ASavedStepThatCannotGoOnIsResetOnceTheSaveHasLoaded) {
  data->SetFloorTutorialStep(Step::Claim);
  floor_tutorial::ResetAfterLoad();
  EXPECT_EQ(step(), Step::None);
  EXPECT_TRUE(t.log().Contains("floor tutorial: step Claim reset to None after a restart"));
  data->SetFloorTutorialStep(Step::ClickBuyMore);
  floor_tutorial::ResetAfterLoad();
  EXPECT_EQ(step(), Step::ClickBuyMore) << "floor 0's first character is not owned";
}

}  // namespace
}  // namespace floortest
