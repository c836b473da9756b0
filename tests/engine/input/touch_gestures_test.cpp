/*
 * Checks selecting and dragging of pieces by touch, from window pixels through the camera and 2D
 * colliders to the moved transform. Tests give finger positions in world units, which WindowAt
 * converts, and step the app so that the gesture components see them. Each piece carries a
 * TouchSelectable that tracks its finger and a DragTranslate that follows it. The last test
 * compares damped movement across frame rates.
 */
#include "engine/input/touch_gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A main camera of 10 world units of height over a 1080 x 1920 window: 192 pixels a unit,
// the window's centre at world (0, 0).
constexpr float kPixelsPerUnit = 192.0f;
// World y points up and window y down, hence the minus: world (1, -0.5) becomes pixel (732, 1056).
Vec2 WindowAt(Vec2 world) {
  return {540.0f + world.x * kPixelsPerUnit, 960.0f - world.y * kPixelsPerUnit};
}

// A scene object with its gesture components, plus counters that the selection handlers raise.
struct Piece {
  engine::GameObject* go = nullptr;
  engine::TouchSelectable* select = nullptr;
  engine::DragTranslate* drag = nullptr;
  int selects = 0, updates = 0, deselects = 0;
};

class TouchGesturesTest : public ::testing::Test {
 protected:
  explicit TouchGesturesTest(int64_t stepUs = 16667) : app_(Options(stepUs)) {
    auto* cam = engine::Camera::CreateMain({0, 0});
    // This is half the view's height, giving the 10 units that kPixelsPerUnit assumes.
    cam->orthographicSize = 5;
  }
  static engine::testing::TestAppOptions Options(int64_t stepUs) {
    engine::testing::TestAppOptions o;
    o.fixedStepUs = stepUs;
    return o;
  }
  // Owned here, so that the handlers' counters outlive the scene the app tears down.
  Piece* MakePiece(Vec3 at, float damping = -1) {
    // The handlers below capture the raw pointer, so each Piece has its own allocation: its
    // address stays valid when the vector grows.
    pieces_.push_back(std::make_unique<Piece>());
    Piece* p = pieces_.back().get();
    p->go = engine::GameObject::Create("piece");
    p->go->transform()->SetPosition(at);
    p->go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    p->select = p->go->AddComponent<engine::TouchSelectable>();
    p->drag = p->go->AddComponent<engine::DragTranslate>();
    p->drag->selectable = p->select;
    // With the negative default the piece reaches the finger without lag, which lets tests expect
    // exact places after two frames.
    p->drag->damping = damping;
    p->select->onSelect = [p](int) { ++p->selects; };
    p->select->onSelectUpdate = [p](int) { ++p->updates; };
    p->select->onDeselect = [p] { ++p->deselects; };
    return p;
  }
  // Must stay declared before app_: members are destroyed in reverse order, so the app goes first.
  std::vector<std::unique_ptr<Piece>> pieces_;
  engine::testing::TestApp app_;
};

TEST_F(TouchGesturesTest, SelectsTheTopmostPieceUnderItsFingerAndDeselectsOnLift) {
  auto back = MakePiece({0, 0, 0});
  auto front = MakePiece({0.3f, 0, -1});  // nearer the camera
  // At x 0.2 the finger is over both unit boxes: back spans -0.5 to 0.5 and front -0.2 to 0.8.
  // Only depth decides.
  app_.TouchDown(WindowAt({0.2f, 0}));
  app_.Step();
  EXPECT_TRUE(front->select->isSelected());
  EXPECT_FALSE(back->select->isSelected()) << "only the topmost collider is picked";
  app_.StepFrames(3);
  EXPECT_GE(front->updates, 3) << "an update every frame while held";
  app_.TouchUp(WindowAt({0.2f, 0}));
  app_.Step();
  EXPECT_FALSE(front->select->isSelected());
  EXPECT_EQ(std::make_tuple(front->selects, front->deselects), std::make_tuple(1, 1));

  app_.TouchDown(WindowAt({3, 3}));  // nothing there
  app_.Step();
  EXPECT_FALSE(back->select->isSelected());
  EXPECT_FALSE(front->select->isSelected());
}

TEST_F(TouchGesturesTest, ASecondFingerNeverMovesTheSelectedPiece) {
  auto piece = MakePiece({0, 0, 0});
  app_.TouchDown(WindowAt({0, 0}), 0);
  app_.Step();
  ASSERT_TRUE(piece->select->isSelected());
  // This finger also lands on the piece, so it is ignored because finger 0 already holds the
  // selection, not because it missed.
  app_.TouchDown(WindowAt({0.1f, 0.1f}), 1);
  app_.Step();
  app_.TouchMove(WindowAt({2, 2}), 1);
  app_.StepFrames(2);
  EXPECT_NEAR(piece->go->transform()->position().x, 0, 1e-4);
  EXPECT_EQ(piece->select->selectedFinger(), 0);
  app_.TouchUp(WindowAt({2, 2}), 1);
  app_.Step();
  EXPECT_TRUE(piece->select->isSelected()) << "another finger's lift keeps the selection";
  app_.TouchMove(WindowAt({1, -0.5f}), 0);
  app_.StepFrames(2);
  EXPECT_NEAR(piece->go->transform()->position().x, 1, 1e-3);
  EXPECT_NEAR(piece->go->transform()->position().y, -0.5f, 1e-3);
}

TEST_F(TouchGesturesTest, AxisLocks) {
  const struct {
    bool lockX, lockY;
    Vec2 want;
  } cases[] = {{false, false, {1, 1}}, {true, false, {0, 1}}, {false, true, {1, 0}}};
  for (const auto& c : cases) {
    auto piece = MakePiece({0, 0, 0});
    piece->drag->lockX = c.lockX;
    piece->drag->lockY = c.lockY;
    app_.TouchDown(WindowAt({0, 0}));
    app_.Step();
    app_.TouchMove(WindowAt({1, 1}));
    app_.StepFrames(2);
    const Vec3 p = piece->go->transform()->position();
    EXPECT_NEAR(p.x, c.want.x, 1e-3) << c.lockX << c.lockY;
    EXPECT_NEAR(p.y, c.want.y, 1e-3) << c.lockX << c.lockY;
    app_.TouchUp(WindowAt({1, 1}));
    app_.Step();
    // Each case puts a new piece at the same spot, so the old one must be gone, with a step in
    // between, before the next touch picks a collider there.
    engine::Object::Destroy(piece->go);
    app_.Step();
  }
}

// The same finger movement at 30, 60 and 120 frames a second: after the same time the damped
// piece stands at the same place, 1 - e^(-damping t) of the way.
TEST(TouchGesturesDamping, SamePlaceAtAnyFrameRate) {
  const float damping = 30.0f;
  for (int fps : {30, 60, 120}) {
    engine::testing::TestAppOptions o;
    // The division drops fractions (33333 us at 30 fps), an error far below the tolerance used at
    // the end.
    o.fixedStepUs = 1'000'000 / fps;
    engine::testing::TestApp app(o);
    engine::Camera::CreateMain({0, 0})->orthographicSize = 5;
    auto* go = engine::GameObject::Create("piece");
    go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* sel = go->AddComponent<engine::TouchSelectable>();
    auto* drag = go->AddComponent<engine::DragTranslate>();
    drag->selectable = sel;
    drag->damping = damping;
    app.TouchDown(WindowAt({0, 0}));
    app.Step();
    app.TouchMove(WindowAt({2, 0}));
    const int frames = fps / 10;  // 0.1 s, the move counted in the first of them
    app.StepFrames(frames);
    // The time is 0.1 s at every rate (3, 6 or 12 frames), so the piece should stand at 2 * (1 -
    // e^-3), about 1.90. A fixed fraction per frame would give a different place for each rate.
    const float t = static_cast<float>(frames) * (1.0f / static_cast<float>(fps));
    EXPECT_NEAR(go->transform()->position().x, 2.0f * (1.0f - std::exp(-damping * t)), 0.01f)
        << fps << " fps";
  }
}

}  // namespace
