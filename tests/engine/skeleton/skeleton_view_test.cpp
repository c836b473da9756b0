/*
 * Runs skeletons as components of game objects, in the world and in the UI, on a sample asset
 * loaded by path. A view owns its pose and animation state but shares the parsed data with other
 * views of the same path. Nodes attached to a view either follow a bone or, in Override mode,
 * drive it, and a step of the app carries the change between them. The last test renders a frame
 * and compares it with a stored picture.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr const char* kSample = "Pictures/sample/sample";

// Gives each test its own app, whose steps advance the views. View() makes a world object showing
// the sample, already loaded on return, so its skeleton and state can be used without a step.
struct SkeletonViewTest : ::testing::Test {
  engine::App app;
  engine::SkeletonAnimation* View(const char* name, engine::Vec3 pos = {}) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* v = go->AddComponent<engine::SkeletonAnimation>();
    v->SetSkeletonDataPath(kSample);
    return v;
  }
};

TEST_F(SkeletonViewTest, TwoViewsShareOneDataAssetButNotTheirPose) {
  auto* a = View("a");
  auto* b = View("b");
  ASSERT_TRUE(a->valid());
  // Compares the pointers, not the contents: loading the same path twice must give one data
  // object.
  EXPECT_EQ(a->skeletonData().get(), b->skeletonData().get());
  a->state()->SetAnimation(0, "idle", true);
  app.StepSeconds(0.4);
  // 0.4 s is a quarter of the 1.6 s loop. The tolerance is wide because the time is reached in
  // frame steps. The other view plays nothing and so keeps its setup rotation.
  EXPECT_NEAR(a->skeleton()->FindBone("head")->rotation, 6, 0.3f);
  EXPECT_FLOAT_EQ(b->skeleton()->FindBone("head")->rotation, 0);
  EXPECT_FLOAT_EQ(a->AnimationDuration("idle"), 1.6f);
  EXPECT_FLOAT_EQ(a->AnimationDuration("nope"), 0);
}

TEST_F(SkeletonViewTest, NodesFollowOrDriveTheirBones) {
  auto* v = View("flower", {1, 0, 0});
  auto* face = v->FindNode("Face");  // declared by the data
  ASSERT_NE(face, nullptr);
  EXPECT_NEAR(face->position().x, 1, 1e-5);
  EXPECT_NEAR(face->position().y, 0.8f, 1e-5);  // stem at -0.7, head 1.5 above it
  // Driving the stem: the head (and the node that follows it) moves along.
  auto* stem = v->AddBoneNode("StemHandle", "stem", engine::BoneLinkMode::Override);
  ASSERT_NE(stem, nullptr);
  // Keeps the stem at its setup height of -0.7 and shifts it sideways only. The head is straight
  // above the stem, so the mirroring below does not move it: the face stays at 0.5 across and 0.8
  // up.
  stem->transform()->SetLocalPosition({0.5f, -0.7f, 0});
  stem->transform()->SetLocalScale({-1, 1, 1});  // mirrored, as a walking object faces its way
  app.Step();
  // Bone positions are relative to the view: its own offset of 1 does not appear here, nor in the
  // face's local position below.
  EXPECT_NEAR(v->skeleton()->FindBone("stem")->WorldPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(face->localPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(face->localPosition().y, 0.8f, 1e-5);
  EXPECT_EQ(v->AddBoneNode("Bad", "no_such_bone"), nullptr);
}

TEST_F(SkeletonViewTest, UiViewPlacesNodesByAnchoredPositionInCanvasUnits) {
  auto* go = engine::GameObject::Create<engine::ui::RectTransform>("floor");
  auto* view = go->AddComponent<engine::SkeletonGraphic>();
  view->unitsPerSkeletonUnit = 100;
  view->SetSkeletonDataPath(kSample);
  // Under a UI view the nodes must carry a RectTransform. With a plain Transform the cast gives
  // null and the test stops at the next line.
  auto* face = dynamic_cast<engine::ui::RectTransform*>(view->FindNode("Face"));
  ASSERT_NE(face, nullptr);
  // The face is 0.8 skeleton units up, at 100 canvas units each.
  EXPECT_NEAR(face->anchoredPosition().y, 80, 1e-3);
  // A walking object: its node drives the bone; moving the anchored position moves the part.
  auto* link = view->AddBoneNode("Walker", "stem", engine::BoneLinkMode::Override);
  auto* walker = static_cast<engine::ui::RectTransform*>(link->transform());
  walker->SetAnchoredPosition({150, -70});
  // The step converts both ways: the walker's 150 canvas units become 1.5 for the bone, and the
  // face that follows comes back out at 150.
  app.Step();
  EXPECT_NEAR(view->skeleton()->FindBone("stem")->WorldPosition().x, 1.5f, 1e-5);
  EXPECT_NEAR(face->anchoredPosition().x, 150, 1e-3);
  // Two views, one world and one UI, share the data.
  EXPECT_EQ(View("world")->skeletonData().get(), view->skeletonData().get());
}

TEST_F(SkeletonViewTest, SkinsThroughTheView) {
  auto* v = View("flower");
  engine::Skin mine("mine");
  mine.AddSkin(*v->skeletonData()->FindSkin("blue"));
  mine.AddSkin(*v->skeletonData()->FindSkin("bow"));
  v->SetSkin(mine);
  EXPECT_EQ(v->skeleton()->FindSlot("petals")->Attachment()->name, "petals_blue");
  EXPECT_EQ(v->skeleton()->FindSlot("bow")->Attachment()->name, "bow");
  EXPECT_TRUE(v->SetSkin("red"));
  // "red" does not name the bow slot, so the bow of the combined skin must not linger.
  EXPECT_EQ(v->skeleton()->FindSlot("bow")->Attachment(), nullptr);
  EXPECT_FALSE(v->SetSkin("missing"));
}

// A path with no asset leaves the component in place but not valid. Queries then answer with zero,
// so callers can ask without checking first.
TEST_F(SkeletonViewTest, MissingAssetGivesAnEmptyView) {
  auto* go = engine::GameObject::Create("x");
  auto* v = go->AddComponent<engine::SkeletonAnimation>();
  v->SetSkeletonDataPath("Pictures/none/none");
  EXPECT_FALSE(v->valid());
  EXPECT_FLOAT_EQ(v->AnimationDuration("idle"), 0);
  app.Step();  // updates and draws nothing, without failing
  EXPECT_EQ(v->bounds().width, 0);
}

// The sample in its idle animation, drawn headless, against a stored picture. Set
// DOODLEWIT_UPDATE_GOLDEN=1 to write the picture anew after a deliberate change.
TEST_F(SkeletonViewTest, SampleIdleMatchesGoldenImage) {
  engine::RenderOptions options;
  options.width = 216;
  options.height = 384;
  auto* rm = engine::AddRenderModules(app, options);
  ASSERT_TRUE(rm && rm->ok());
  auto* cam = engine::Camera::CreateMain();
  cam->backgroundColor = {1.0f, 0.96f, 0.88f, 1};
  auto* v = View("flower", {0, 0.3f, 0});
  v->state()->SetAnimation(0, "idle", true);
  app.StepSeconds(0.4);
  // The surface belongs to the caller, who frees it on each path that gets as far as a comparison
  // or a newly written picture.
  SDL_Surface* frame = rm->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  std::filesystem::path golden =
      std::filesystem::path(DOODLEWIT_TEST_FIXTURES) / "golden" / "skeleton_sample_idle.png";
  // A missing picture is written as well, not just on request. The test then reports itself as
  // skipped, since nothing was compared.
  if (std::getenv("DOODLEWIT_UPDATE_GOLDEN") || !std::filesystem::exists(golden)) {
    ASSERT_EQ(IMG_SavePNG(frame, golden.string().c_str()), 0);
    SDL_FreeSurface(frame);
    GTEST_SKIP() << "golden image written: " << golden;
  }
  SDL_Surface* loaded = IMG_Load(golden.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The loop below reads four bytes per pixel in the order red, green, blue, alpha, whatever
  // layout the PNG loaded with.
  SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // The sizes must agree before the loop, which indexes both surfaces with the frame's width and
  // height.
  ASSERT_EQ(want->w, frame->w);
  ASSERT_EQ(want->h, frame->h);
  // Rasterisers may differ by a step at anti-aliased edges; shapes must not.
  int differing = 0;
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      // Rows are found by pitch, because a surface may pad them beyond width * 4 bytes.
      const uint8_t* a = static_cast<uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
      const uint8_t* b = static_cast<uint8_t*>(want->pixels) + y * want->pitch + x * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > 24) {
          // Counts a pixel once, however many of its channels are off. Alpha is not compared.
          ++differing;
          break;
        }
    }
  // 216 * 384 / 200 is 414 in whole numbers, so about half a percent of the picture may differ.
  EXPECT_LT(differing, frame->w * frame->h / 200) << "pixels differing from " << golden;
  // The picture is there at all: the face's yellow near the head.
  int faceX = 108, faceY = static_cast<int>(192 - (0.3f + 0.8f) * 38.4f);
  // The row is 149: the view is raised by 0.3 and the head sits 0.8 above it, so 1.1 units at 38.4
  // pixels each, up from the middle row 192. This catches a blank frame that matches an equally
  // blank stored picture.
  const uint8_t* p = static_cast<uint8_t*>(frame->pixels) + faceY * frame->pitch + faceX * 4;
  EXPECT_GT(p[0], 200);
  EXPECT_GT(p[1], 150);
  EXPECT_LT(p[2], 120);
  SDL_FreeSurface(want);
  SDL_FreeSurface(frame);
}

}  // namespace
