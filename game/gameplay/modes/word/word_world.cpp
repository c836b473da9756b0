#include "game/gameplay/modes/word/word_world.h"

#include "engine/skeleton/skeleton_animation.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/word/word_mode_controller.h"

using engine::GameObject;

namespace {
// Between the task line and the letter panel of a portrait screen (the main camera shows 10
// units of height): the Word pictures are drawn for this space.
constexpr engine::Vec3 kPictureAt{0, 1.4f, 0};
constexpr float kPictureScale = 0.9f;
}  // namespace

BaseModeController* BuildWordWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("WordModeController", inGame);
  GameObject* picture = GameObject::Create("Skeleton", root);
  picture->transform()->SetLocalPosition(kPictureAt);
  picture->transform()->SetLocalScale({kPictureScale, kPictureScale, 1});
  auto* skeleton = picture->AddComponent<engine::SkeletonAnimation>();
  skeleton->sortingOrder = kOrderPicture;

  auto* word = root->AddComponent<WordModeController>();
  word->skeleton = skeleton;
  return word;
}
