/*
 * Plays whole turns of a rock-paper-scissors duel in a test app and checks the result in three
 * places: the attachments of the skeleton's slots, the controller's flags, and the calls that
 * reach the screen. The fixture builds the duel's world around a recording screen, and a test then
 * starts a level with a chosen side and opponent's pick, clicks an item and steps the app through
 * the timed phases. Nothing moves on between steps, so the step lengths decide which phase each
 * check sees. The level's outcome ends up in the saved coins, hints and level index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "game/data/game_data.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_hud.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_world.h"

namespace {

using R = ResultCharMiniGame;

// Records what the duel asks of its screen.
struct HudRecorder : MinigameHud {
  // Kept in call order, though Saw asks only whether a call happened, not when or how often.
  std::vector<std::string> calls;
  // The delay flag picks the text, so a test can tell the delayed hint from the immediate one; Saw
  // compares whole strings, and "hint" does not match "hint5s".
  void ShowTutorial(bool delay) override { calls.push_back(delay ? "hint5s" : "hint"); }
  void ResetMenu() override { calls.push_back("reset"); }
  void UnlockUI() override { calls.push_back("unlockUI"); }
  void UnlockUIFull() override { calls.push_back("unlockFull"); }
  void UnlockUIAll() override { calls.push_back("unlockAll"); }
  void ShowLockUIFull() override { calls.push_back("lockFull"); }
  void ShowWinObject() override { calls.push_back("win"); }
  void ShowLoseObject() override { calls.push_back("lose"); }
  bool Saw(const std::string& c) const {
    for (const auto& x : calls)
      if (x == c) return true;
    return false;
  }
};

// Holds one duel per test. Times count from ClickItem: the throw ends at 1.4 s and the loser's
// layer is up by 1.55 s, so checks sit a little before or after those points.
class MinigameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    // A static outlives the test that changed it, so it is put back to 0 here for each test.
    GameData::minigameWonSinceClaim = 0;
    // Set before the world is built and activated, so that calls made from then on already land in
    // the recorder.
    MinigameHud::current = &hud;
    controller = BuildMinigameWorld(nullptr);
    controller->gameObject()->SetActive(true);
    app.Step();
  }
  // The recorder is a member and dies with the fixture, while the static pointer would go on
  // pointing at it.
  void TearDown() override { MinigameHud::current = nullptr; }

  // A level with the player on `boy`'s side and the opponent's pick set.
  void Start(int level, bool boy, R opponent) {
    // The sides and picks are written after StartGame so that they hold whatever it set. The
    // player's own pick stays at Think until ClickItem.
    controller->StartGame(level);
    controller->userHasBoy = boy;
    controller->resultBoy = boy ? R::Think : opponent;
    controller->resultGirl = boy ? opponent : R::Think;
    // Drops the calls made by the start itself, so Saw answers only for what the test does next.
    hud.calls.clear();
  }
  // Gives "" for a slot that shows nothing and "?" for a slot that does not exist, so a misspelt
  // slot name cannot pass a check for an empty one.
  std::string Attachment(const char* slot) const {
    auto* sk = controller->skeletonMinigameRocks->skeleton();
    for (const auto& s : sk->slots())
      if (s.data && s.data->name == slot) return s.Attachment() ? s.Attachment()->name : "";
    return "?";
  }
  // Reads track 0 and gives "" when nothing plays there.
  std::string Animation() const {
    auto e = controller->skeletonMinigameRocks->state()->GetCurrent(0);
    return e ? e->animation().name : "";
  }

  // Declared before the recorder, so it is destroyed after it; by then TearDown has cleared the
  // static pointer.
  engine::testing::TestApp app;
  GameData* data = nullptr;
  HudRecorder hud;
  MinigameRockController* controller = nullptr;
};

TEST_F(MinigameControllerTest, DressingCombinesTheOutfitsSkinsByPiece) {
  Start(0, true, R::Rock);
  ASSERT_TRUE(controller->skeletonMinigameRocks->valid());
  EXPECT_EQ(Attachment("boy_upper"), "boy_TankTopMale_shirt");
  EXPECT_EQ(Attachment("girl_lower"), "girl_CamisoleFemale_trousers");
  EXPECT_EQ(Attachment("boy_hand"), "boy_rock");

  controller->RemoveSkin(skinCharacter::shirt, true);
  EXPECT_EQ(Attachment("boy_upper"), "boy_vest");
  EXPECT_EQ(Attachment("boy_lower"), "boy_TankTopMale_trousers");
  // RemoveSkin changed what is drawn but not the owned flag, so dressing by the flags brings the
  // shirt back.
  controller->ReplaceSkin(skinCharacter::shirt, true);
  EXPECT_EQ(Attachment("boy_upper"), "boy_TankTopMale_shirt") << "dressed again by its flags";

  // The opposite case: only the flag is cleared here, and the slot follows once ReplaceSkin reads
  // it.
  controller->SetSkinHas(skinCharacter::trousers, false, false);
  controller->ReplaceSkin(skinCharacter::trousers, false);
  EXPECT_EQ(Attachment("girl_lower"), "girl_shorts") << "the flag decides what shows";
  controller->RemoveSkin(skinCharacter::underwear, false);
  EXPECT_EQ(Attachment("girl_upper"), "") << "the base suit alone";
  EXPECT_EQ(Attachment("girl_hair"), "girl_CamisoleFemale_hair");

  engine::Skin skin;
  controller->SetSkinCharacter(skin, "NoSuchSkin", "", "", true);
  EXPECT_TRUE(skin.empty()) << "unknown names add nothing";
}

TEST_F(MinigameControllerTest, OneTurnPerOutcome) {
  // The player is the girl and picks paper against the boy's rock: she wins.
  Start(1, false, R::Rock);
  controller->ClickItem(R::Paper);
  EXPECT_EQ(Animation(), "playgame");
  EXPECT_EQ(Attachment("girl_hand"), "girl_paper");
  app.StepSeconds(1.35);
  EXPECT_EQ(Animation(), "playgame") << "the throw lasts 1.4 s";
  app.StepSeconds(0.1);
  EXPECT_EQ(Animation(), "Male_Loser");
  EXPECT_FALSE(controller->characterItemBoy->gameObject()->activeSelf());
  app.StepSeconds(0.1);
  EXPECT_TRUE(controller->characterItemBoy->gameObject()->activeSelf()) << "the boy's layer";
  EXPECT_TRUE(hud.Saw("unlockFull"));
  EXPECT_FALSE(hud.Saw("unlockUI")) << "the controls stay blocked until a piece is off";
  EXPECT_TRUE(controller->hasShowTutorial) << "the drag hint";

  // A draw: a new turn with both hands on rock and the pick hint after 5 s.
  Start(1, true, R::Siscors);
  // Both picks are the same, and Start has emptied the record, so the hint seen below comes from
  // the draw.
  controller->ClickItem(R::Siscors);
  app.StepSeconds(1.5);
  EXPECT_EQ(Animation(), "Idle");
  EXPECT_EQ(Attachment("boy_hand"), "boy_rock");
  EXPECT_EQ(Attachment("girl_hand"), "girl_rock");
  EXPECT_TRUE(hud.Saw("hint5s"));
  app.StepSeconds(0.1);
  EXPECT_TRUE(hud.Saw("unlockAll"));
}

TEST_F(MinigameControllerTest, TheHintAlwaysWinsAndCounts) {
  for (R opponent : {R::Rock, R::Paper, R::Siscors}) {
    Start(0, true, opponent);
    controller->UseHint();
    EXPECT_EQ(controller->resultGameorBoy, ResultBoy::Win);
    EXPECT_TRUE(controller->hasShowHand);
  }
  // Three levels used one hint each, yet the count is 1, not 3.
  EXPECT_EQ(controller->numberHint, 1) << "each level start counts from 0";
  controller->UseHint();
  EXPECT_EQ(controller->numberHint, 2);
}

TEST_F(MinigameControllerTest, ThreeLostTurnsStripThePlayerAndLoseTheLevel) {
  Start(0, true, R::Paper);
  // Taken before the first turn as the reference for the flight's distance.
  const float startX = controller->characterItemBoy->underWearObject->transform()->position().x;
  for (int turn = 0; turn < 3; ++turn) {
    // Set before every click, so each turn is lost whatever pick the previous turn left behind.
    controller->resultGirl = R::Paper;
    controller->ClickItem(R::Rock);
    // Adds up to 2.25 s, which on the third turn falls inside the underwear's flight; the 0.6 s
    // below lets it finish.
    app.StepSeconds(1.4 + 0.1 + 0.25 + 0.5);
    if (turn == 2) {
      const float x = controller->characterItemBoy->underWearObject->transform()->position().x;
      EXPECT_LT(x, startX - 0.05f) << "on its way to the boy's outer side";
      EXPECT_FALSE(controller->hasShowLose) << "the loss waits for the flight's end";
    }
    app.StepSeconds(0.6);
  }
  EXPECT_FALSE(controller->characterItemBoy->hasShirt);
  EXPECT_FALSE(controller->characterItemBoy->hasTrousers);
  EXPECT_NEAR(controller->characterItemBoy->underWearObject->transform()->position().x,
              startX - 0.3f, 1e-3)
      << "a flight of 0.3 for the underwear";
  EXPECT_TRUE(controller->hasShowLose);
  EXPECT_TRUE(hud.Saw("lose"));
}

TEST_F(MinigameControllerTest, ShowWinRunsOncePerLevelAndAdvancesTheCounters) {
  Start(0, true, R::Rock);
  controller->ShowWin(false);
  // The repeat must add nothing: the coins stay at 50 and the level index at 1.
  controller->ShowWin(false);
  controller->ShowLose(true);
  EXPECT_EQ(data->AmountCoinMinigame(), 50);
  EXPECT_EQ(data->IndexLevelMinigameCurrent(), 1);
  EXPECT_FALSE(controller->hasShowLose) << "a won level is never lost";

  // A restart with 50 pending: the next win pays for both.
  auto record = data->Data;
  // Writing the record out as text and loading it again stands for the restart; the pending 50
  // must survive it for the next win to make 100.
  data->SetData(engine::json::ToText(record));
  Start(1, true, R::Rock);
  controller->ShowWin(false);
  EXPECT_EQ(data->AmountCoinMinigame(), 100);
  EXPECT_EQ(data->AmountHintMinigame(), 2);
}

TEST_F(MinigameControllerTest, TheDragHintsHandPullsAPieceToItsCharactersOuterSide) {
  struct Case {
    bool playerBoy;
    const char* state;  // of the loser's hand
    float outward;      // the loser's outer side
  };
  // The player's paper beats the opponent's rock; the hint points at the opponent's pieces.
  const std::vector<Case> cases = {{false, "MinigameRocks_Tutorial_Boy", -1},
                                   {true, "MinigameRocks_Tutorial_Girl", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Start(0, c.playerBoy, R::Rock);
    controller->ClickItem(R::Paper);
    app.StepSeconds(1.4 + 0.1 + 0.05);
    MinigameRockCharacterItem* loser =
        (c.playerBoy ? controller->characterItemGirl : controller->characterItemBoy).get();
    engine::Animator* hand = loser->animatorHand.get();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hand->GetCurrentAnimatorStateInfo().IsName(c.state));
    // The hand's own object stays on the piece while its child "Art" moves, so this position also
    // serves as the start of the pull.
    const engine::Vec3 at = hand->transform()->position();
    // Compares x and y only, since the hand and the piece may differ in depth.
    auto on = [&](MinigameRockDragItem* piece) {
      const engine::Vec3 p = piece->transform()->position();
      return std::abs(p.x - at.x) < 1e-3f && std::abs(p.y - at.y) < 1e-3f;
    };
    EXPECT_TRUE(on(loser->shirtObject.get()) || on(loser->trousersObject.get()));

    // The pull ends past the distance that takes a piece off, on the loser's outer side.
    app.StepSeconds(1.1);
    const engine::Vec3 tip = hand->gameObject()->Find("Art")->transform()->position();
    // Multiplying by the side's sign makes an outward pull positive for both characters: for the
    // boy, a move of -0.4 times -1 gives 0.4.
    EXPECT_GT((tip.x - at.x) * c.outward, loser->shirtObject->limitDrag);

    loser->trousersObject->OnClick(0);
    EXPECT_FALSE(hand->gameObject()->activeSelf()) << "a touch on a piece ends the hint";
  }
}

// A drag as the gesture pair delivers it: the piece moved `distance` along x, one update, and
// the release.
void DragBy(MinigameRockDragItem* piece, float distance, bool release = true) {
  // Measured from the default position, so a distance means the same whatever an earlier drag did.
  // With release false the piece stays held and the caller must call Deselect.
  const engine::Vec3 rest = piece->posDefault;
  piece->OnClick(0);
  piece->transform()->SetLocalPosition({rest.x + distance, rest.y, rest.z});
  piece->OnSelectUpdate(0);
  if (release) piece->Deselect();
}

TEST_F(MinigameControllerTest, DragsByDistance) {
  Start(0, true, R::Rock);
  controller->ClickItem(R::Paper);  // the boy wins: the girl's layer shows
  app.StepSeconds(1.8);
  MinigameRockCharacterItem* girl = controller->characterItemGirl.get();
  ASSERT_TRUE(girl->gameObject()->activeSelf());

  DragBy(girl->shirtObject.get(), 0.1f);
  EXPECT_EQ(Attachment("girl_upper"), "girl_CamisoleFemale_shirt") << "0.1: nothing";

  // Far enough to reveal what is underneath but short of limitDrag, so letting go keeps the shirt
  // owned.
  DragBy(girl->shirtObject.get(), 0.5f, false);
  EXPECT_EQ(Attachment("girl_upper"), "girl_vest") << "0.5: revealed during the drag";
  girl->shirtObject->Deselect();
  EXPECT_EQ(Attachment("girl_upper"), "girl_CamisoleFemale_shirt") << "dressed again after";
  EXPECT_TRUE(girl->hasShirt);

  // No time is stepped after the release: a piece dragged past its limit is gone at once, unlike
  // one lost in a turn, which flies off first.
  DragBy(girl->trousersObject.get(), girl->trousersObject->limitDrag + 0.1f);
  EXPECT_FALSE(girl->hasTrousers);
  EXPECT_FALSE(girl->trousersObject->gameObject()->activeSelf());
  EXPECT_EQ(Attachment("girl_lower"), "girl_shorts") << "the next dressing";
  EXPECT_TRUE(hud.Saw("hint5s")) << "a new turn";

  // Shirt off too: the underwear shows at the next turn, and dragging it off wins.
  girl->hasShirt = false;
  // The flag was changed by hand, so a new turn is needed for the layer to notice that both outer
  // pieces are off.
  controller->NewTurn();
  ASSERT_TRUE(girl->underWearObject->gameObject()->activeSelf());
  DragBy(girl->underWearObject.get(), girl->underWearObject->limitDrag + 0.1f);
  EXPECT_TRUE(controller->hasShowWin);
  EXPECT_EQ(data->AmountCoinMinigame(), 50);
}

}  // namespace
