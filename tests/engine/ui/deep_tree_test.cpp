// Deep trees of widgets: a frame costs a fixed amount of work per object, however deep the
// objects sit, so twice the depth is about twice the work and not four times as much.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

// The transform work of one drawn frame over a chain of `depth` nested images whose top moves
// every frame, so nothing can be reused from the frame before.
uint64_t FrameWork(int depth) {
  test::UiApp app({}, true);
  GameObject* root = test::MakeCanvas();
  GameObject* top = test::MakeRect("Level0", root, {0, 0}, {1000, 1800});
  GameObject* parent = top;
  for (int i = 1; i < depth; ++i)
    parent = test::MakeImage("Level" + std::to_string(i), parent, {0.1f, 0.1f}, {900, 1600})
                 ->gameObject();
  app.t.Step();
  RectOf(top)->SetAnchoredPosition({1, 0});
  app.t.Step();
  uint64_t before = Transform::Evaluations();
  RectOf(top)->SetAnchoredPosition({2, 0});
  app.t.Step();
  return Transform::Evaluations() - before;
}

TEST(DeepTree, FrameWorkGrowsLinearlyWithDepth) {
  uint64_t shallow = FrameWork(150);
  uint64_t deep = FrameWork(300);
  ASSERT_GT(shallow, 0u);
  EXPECT_LT(static_cast<double>(deep) / static_cast<double>(shallow), 2.5)
      << shallow << " evaluations at depth 150, " << deep << " at depth 300";
  // A handful per object and frame: placing, drawing and the touch test.
  EXPECT_LT(deep, 300u * 20u);
}

}  // namespace
}  // namespace engine::ui
