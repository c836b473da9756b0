// X-ray levels through the player's touches on the shipped pack: finds flying to the tray and
// the win, Bone locks and the once-per-install two-scanner hand (saved and reloaded), the Drag
// picture and its slide-out, the Tap object, hints and the hint hand, the tutorial and idle
// hands, and the guards for odd assets, stopped levels and touches.
#include <gtest/gtest.h>

#include "engine/motion/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/save/save_game_manager.h"
#include "xray_test_support.h"

namespace {

using engine::Vec3;
using leveltest::XrayModeTest;

TEST_F(XrayModeTest, NormalFindsFlyToTheTrayAndTheLastOneWins) {
  Play(2, 1, "Xray_06");
  // Scanner 2 (id 2) held over item 1 (id 1): a wrong id never finds.
  Grab(1, ItemAt(0));
  t.StepSeconds(2);
  Release();
  EXPECT_FALSE(Found(0));
  EXPECT_FALSE(t.log().Contains("x-ray find"));

  GameMenu::I()->SetHintButtonsShown(false);
  Find(0, 0);
  EXPECT_TRUE(Found(0));
  EXPECT_TRUE(t.log().Contains("x-ray find: Xray_06 item 1, 1 found out of 3, scanner id 1"));
  t.StepSeconds(1.6);
  EXPECT_EQ(xray->CountItem, 1) << "counted when it lands";
  EXPECT_EQ(xray->ItemList[0]->transform()->parent(), xray->SquareContainer->transform());
  // The apple (0.74 x 0.93 in the picture) fits its square, a little above the centre.
  const engine::Transform* apple = xray->ItemList[0]->transform();
  EXPECT_LT(engine::Vec2::Distance(apple->localPosition().xy(),
                                   Level().squarePosList[0].xy() + engine::Vec2{0, 0.04f}),
            1e-3f);
  const auto* appleArt = apple->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(appleArt->sprite.size().y * apple->localScale().y, 0.6f, 1e-3f);
  EXPECT_NEAR(apple->localScale().x, apple->localScale().y, 1e-4f) << "not stretched";
  EXPECT_TRUE(ButtonsShown()) << "the buttons come back after a find";
  EXPECT_EQ(tutorialOff, 1);

  Find(1, 1);
  Find(2, 2);
  t.StepSeconds(1.6);
  EXPECT_TRUE(Won());
  EXPECT_EQ(tutorialOff, 1) << "raised once per level";
  EXPECT_TRUE(t.log().Contains("level won: Xray"));
  // The tray keeps its items through the celebration.
  t.StepSeconds(2);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Found(i)) << i;
}

TEST_F(XrayModeTest, ReleasedScannerCountsOnlyOverItsItem) {
  Play(2, 1, "Xray_06");
  Grab(0, ItemAt(0));
  t.StepSeconds(0.5);
  Release();
  t.StepSeconds(0.7);
  EXPECT_TRUE(Found(0)) << "dropped on its item, it goes on counting";

  Grab(1, ItemAt(1));
  t.StepSeconds(0.5);
  MoveFinger(finger, finger + Vec3{0, 1.2f, 0});
  Release();
  t.StepSeconds(2);
  EXPECT_FALSE(Found(1)) << "dropped elsewhere, it stops";
}

TEST_F(XrayModeTest, TwoTouchesChangeNothing) {
  Play(2, 1, "Xray_06");
  Grab(0, ItemAt(0) + Vec3{0, 1, 0});
  const Vec3 held = ScanAt(0);
  xray->_countTutorial = 1.5f;
  t.TouchDown(Window({2, 1, 0}), 1);
  t.Step();
  for (int k = 0; k < 90; ++k) {
    t.TouchMove(Window(ItemAt(0) + Level().handOffset));
    t.Step();
  }
  EXPECT_EQ(ScanAt(0), held);
  EXPECT_FALSE(Found(0));
  EXPECT_EQ(xray->_countTutorial, 1.5f) << "not even the idle count";
}

TEST_F(XrayModeTest, GrabBelongsToItsTouch) {
  Play(2, 1, "Xray_06");
  // Both fingers lift in one frame: that frame is skipped, so no release is seen.
  Grab(0, ItemAt(0) + Vec3{0, 1, 0});
  t.TouchDown(Window({2, 1, 0}), 1);
  t.Step();
  t.TouchUp(Window(finger));
  t.TouchUp(Window({2, 1, 0}), 1);
  t.Step();
  const Vec3 left = ScanAt(0);
  // A later touch on nothing moves nothing.
  t.TouchDown(Window({-2, 1, 0}));
  t.Step();
  MoveFinger({-2, 1, 0}, {-1, 0, 0});
  Release();
  EXPECT_EQ(ScanAt(0), left);

  // Play stopping mid-grab ends the grab as a release: the scanner over its item still finds.
  Grab(1, ItemAt(1));
  t.StepSeconds(0.5);
  levels->isPlaying = false;
  t.Step();
  EXPECT_EQ(xray->CurrentScanner.get(), nullptr);
  EXPECT_EQ(xray->PreviousScanner.get(), Scan(1));
  levels->isPlaying = true;
  t.StepSeconds(0.8);
  EXPECT_TRUE(Found(1));
  Release();
}

TEST_F(XrayModeTest, BoneFindLocksTheScannerAndTeachesTwoScannersOncePerInstall) {
  Play(1, 0, "Xray_03");
  ASSERT_FALSE(data->IsTutorialXray2Scans());
  // Scanner 1 has id 1, item 1 too.
  Find(0, 0);
  Scanner* locked = Scan(0);
  EXPECT_TRUE(Found(0));
  EXPECT_TRUE(locked->isLock);
  EXPECT_TRUE(locked->check->gameObject()->activeSelf()) << "the check mark";
  EXPECT_FALSE(locked->scanBox->enabled());
  EXPECT_TRUE(engine::Tweens::IsTweening(locked->scan2.get())) << "the flash";
  EXPECT_EQ(xray->CountItem, 1) << "counted at once, nothing flies";
  EXPECT_TRUE(TutorialManager::I()->TutorialHand->activeSelf()) << "the two-scanner hand";
  EXPECT_TRUE(data->IsTutorialXray2Scans());

  // A locked scanner cannot be grabbed.
  const Vec3 at = ScanAt(0);
  t.TouchDown(Window(at));
  t.Step();
  MoveFinger(at, at + Vec3{1, 1, 0});
  Release();
  EXPECT_EQ(ScanAt(0), at);

  // The mark survives a save and reload, so the hand never shows again.
  data->RegisterSaveData();
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
  data->SetIsTutorialXray2Scans(false);
  ZelkFramework::SaveGameManager::I().Load(true, true, true);
  EXPECT_TRUE(data->IsTutorialXray2Scans());
  levels->StopGame();
  Play(1, 0, "Xray_03");
  Find(0, 0);
  EXPECT_FALSE(TutorialManager::I()->TutorialHand->activeSelf());
  Find(1, 1);
  t.StepSeconds(0.1);
  EXPECT_TRUE(Won());
  ZelkFramework::SaveGameManager::I().DeleteAll();
}

TEST_F(XrayModeTest, DragPictureStaysInItsLimitsAndSlidesOutBeforeTheWin) {
  Play(1, 1, "Xray_04");
  const auto limit = Level().skeletonDragLimit;
  for (float dx : {3.0f, -9.0f}) {
    DragPicture(dx);
    Release();
    EXPECT_FLOAT_EQ(Box().x, dx > 0 ? limit.y : limit.x) << dx;
    EXPECT_FLOAT_EQ(Box().y, 0);
    EXPECT_FLOAT_EQ(Box().z, 0.01f);
  }
  DragPicture(4.2f);  // back to the start: item 2 lies beyond the right edge
  Release();
  ASSERT_NEAR(Box().x, 0, 1e-4f);

  // Item 1 is in view: its outline only. Item 2 also gets the hand at the right edge.
  ASSERT_TRUE(levels->ShowHint());
  EXPECT_FALSE(xray->HintHandAnim->gameObject()->activeSelf());
  ASSERT_TRUE(levels->ShowHint());
  auto* hand = xray->HintHandAnim->transform();
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_GT(hand->localPosition().x, 0);
  EXPECT_GT(hand->localScale().x, 0);
  // Dragged into view by more than half a unit, during the touch, the hand hides.
  DragPicture(-1.5f);
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  Release();

  Find(0, 0);
  Find(1, 1);
  t.StepSeconds(1.55);
  ASSERT_EQ(xray->CountItem, 2);
  ASSERT_FALSE(Won());
  // 7 units a second to skeletonPosXEnd, then 0.2 s.
  const float slide = std::fabs(Level().skeletonPosXEnd - Box().x) / 7.0f;
  t.StepSeconds(slide - 0.1);
  EXPECT_FALSE(Won());
  t.StepSeconds(0.4);
  EXPECT_TRUE(Won());
  EXPECT_NEAR(Box().x, Level().skeletonPosXEnd, 1e-3f);
}

TEST_F(XrayModeTest, ItemOffTheLeftEdgeGetsTheMirroredHand) {
  Play(1, 1, "Xray_04");
  DragPicture(-9);
  Release();
  ASSERT_TRUE(levels->ShowHint());
  auto* hand = xray->HintHandAnim->transform();
  ASSERT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_LT(hand->localPosition().x, 0);
  EXPECT_LT(hand->localScale().x, 0);
}

std::string Playing(engine::SkeletonAnimation* view) {
  auto entry = view->state()->GetCurrent(0);
  return entry ? entry->animation().name : std::string{};
}

TEST_F(XrayModeTest, TapLevelFindsNothingBeforeItsTap) {
  Play(2, 0, "Xray_05");
  Find(0, 0);
  EXPECT_FALSE(Found(0)) << "nothing before the tap";

  ASSERT_TRUE(levels->ShowHint());
  EXPECT_TRUE(xray->HintHandAnim->gameObject()->activeSelf()) << "the tap hand";

  const Vec3 tap = xray->tapBox->transform()->position() +
                   Vec3{Level().tapBoxOffset.x, Level().tapBoxOffset.y, 0};
  t.TouchDown(Window(tap));
  t.Step();
  MoveFinger(tap, {0, 3.8f, 0});
  Release();
  EXPECT_FALSE(xray->HasTapped) << "a release elsewhere leaves the tap pending";
  EXPECT_TRUE(xray->tapBox->gameObject()->activeSelf());

  GameMenu::I()->SetHintButtonsShown(false);
  t.Tap(Window(tap));
  t.Step();
  EXPECT_TRUE(xray->HasTapped);
  EXPECT_TRUE(t.log().Contains("x-ray tap: Xray_05"));
  EXPECT_FALSE(xray->HintHandAnim->gameObject()->activeSelf());
  EXPECT_TRUE(ButtonsShown()) << "the buttons come back after the tap";
  EXPECT_EQ(Playing(xray->SkeletonFull.get()), Level().anim2);
  EXPECT_EQ(Playing(xray->skeleton.get()), Level().anim2);
  t.StepSeconds(xray->skeleton->AnimationDuration(Level().anim2) + 0.1);
  EXPECT_EQ(Playing(xray->SkeletonFull.get()), Level().GetAnim3());
  EXPECT_EQ(Playing(xray->skeleton.get()), Level().GetAnimX(4));

  Find(0, 0);
  EXPECT_TRUE(Found(0));
}

TEST_F(XrayModeTest, HintsRunOutWithoutCharging) {
  Play(2, 1, "Xray_06");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(levels->ShowHint()) << i;
  for (size_t i = 0; i < 3; ++i)
    EXPECT_FALSE(xray->HintLineRenderList[i]->positions.empty()) << "outline " << i;
  data->AddCoin(500);
  const int coins = data->Coin(), free = data->FreeHint();
  GameMenu::I()->OnCoinHintClicked();
  EXPECT_EQ(data->Coin(), coins);
  EXPECT_EQ(data->FreeHint(), free);
  // A find clears its outline.
  Find(0, 0);
  EXPECT_TRUE(xray->HintLineRenderList[0]->positions.empty());
}

TEST_F(XrayModeTest, ItemWithoutSquareOrHintLineStillCounts) {
  Play(2, 1, "Xray_06");
  auto level = std::make_shared<XrayLevelConfig>(Level());
  level->squarePosList.resize(1);     // items 2 and 3 have no square
  level->hintLines[0].HintLine = {};  // item 1 has an empty outline
  level->hintLines.resize(2);         // item 3 has none at all
  xray->InitLevel(level);
  t.Step();
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "2 hint lines for 3 items"), 1);
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "1 tray squares for 3 items"), 1);

  ASSERT_TRUE(levels->ShowHint()) << "item 1 is passed over for item 2";
  EXPECT_TRUE(xray->HintLineRenderList[0].get() == nullptr ||
              xray->HintLineRenderList[0]->positions.empty());
  EXPECT_FALSE(xray->HintLineRenderList[1]->positions.empty());
  EXPECT_FALSE(levels->ShowHint()) << "no outline left to show";
  EXPECT_FALSE(levels->ShowHint());
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "has no hint line"), 2) << "once per item";

  const Vec3 where = ItemAt(1);
  Find(1, 1);
  EXPECT_TRUE(Found(1));
  EXPECT_EQ(ItemAt(1), where) << "revealed where it was found";
  EXPECT_EQ(xray->CountItem, 1) << "and counted at once";
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "has no tray square"), 1);

  Find(2, 2);
  Find(0, 0);
  t.StepSeconds(1.6);
  EXPECT_TRUE(Won());
}

TEST_F(XrayModeTest, StoppedLevelNeverCountsAFindOrWins) {
  Play(2, 1, "Xray_06");
  Find(0, 0);
  levels->StopGame();  // mid-flight
  t.StepSeconds(2);
  EXPECT_EQ(xray->CountItem, 0);

  // The same pieces serve the next level; no old flight lands in it.
  Play(2, 1, "Xray_06");
  Find(0, 0);
  Find(1, 1);
  levels->StopGame();
  Play(2, 1, "Xray_06");
  t.StepSeconds(2);
  EXPECT_EQ(xray->CountItem, 0);
  EXPECT_FALSE(Found(0));

  // A Drag level stopped during its slide-out never wins.
  levels->StopGame();
  Play(1, 1, "Xray_04");
  DragPicture(-1.5f);
  Release();
  Find(0, 0);
  Find(1, 1);
  t.StepSeconds(1.7);
  levels->StopGame();
  t.StepSeconds(3);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 0);
  EXPECT_FALSE(levels->IsWinRunning());
}

// The first X-ray level teaches.
TEST_F(XrayModeTest, TutorialHandRunsFromTheScannerToTheItemThenTheIdleHandComesBack) {
  Start(Chapter(GameMode::Xray, 0), 0);
  ASSERT_EQ(xray->levelConfig->name, "Xray_01");
  TutorialManager* tutorial = TutorialManager::I();
  engine::GameObject* hand = tutorial->TutorialHand.get();
  ASSERT_TRUE(hand->activeSelf());
  EXPECT_EQ(tutorial->TutorialIcon->sprite.path, "Sprites/xray_tool");
  ASSERT_FALSE(xray->HintLineRenderList[0]->positions.empty()) << "the hint shows with it";
  const Vec3 start = ScanAt(0) + Vec3{0.8f, -0.5f, 0};
  const Vec3 end = xray->GetCenterPointHint(0);
  // The hand is somewhere on the way from the scanner toward the item's outline.
  auto onTheWay = [&](Vec3 p) {
    const float whole = engine::Vec2::Distance(start.xy(), end.xy());
    return engine::Vec2::Distance(start.xy(), p.xy()) + engine::Vec2::Distance(p.xy(), end.xy()) <
           whole + 0.05f;
  };
  EXPECT_TRUE(onTheWay(hand->transform()->position()));
  t.StepSeconds(0.3);
  EXPECT_TRUE(onTheWay(hand->transform()->position()));
  EXPECT_GT(engine::Vec2::Distance(start.xy(), hand->transform()->position().xy()), 0.05f);

  // The first touch hides it; 5 s without a touch bring the scanner hand, again after each.
  t.Tap(Window({-2, 1, 0}));
  t.Step();
  EXPECT_FALSE(hand->activeSelf());
  for (int round = 0; round < 2; ++round) {
    t.StepSeconds(4.8);
    EXPECT_FALSE(hand->activeSelf()) << round;
    t.StepSeconds(0.3);
    EXPECT_TRUE(hand->activeSelf()) << round;
    t.Tap(Window({-2, 1, 0}));
    t.Step();
    EXPECT_FALSE(hand->activeSelf()) << round;
  }
  t.StepSeconds(5.2);
  ASSERT_TRUE(hand->activeSelf());
  ZelkFramework::CanvasManager::Push(GlobalInfo::PausePopup);
  t.Step();
  EXPECT_FALSE(tutorial->TutorialIcon->enabled()) << "hidden under a popup";
}

}  // namespace
