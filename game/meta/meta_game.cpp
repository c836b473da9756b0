/*
 * Creates one object under the given parent and puts the four meta-game components on it, so that
 * they share its lifetime and its place in the scene.
 */
#include "game/meta/meta_game.h"

#include "engine/core/object.h"
#include "game/meta/coin_reward_step.h"
#include "game/meta/floor_marks.h"
#include "game/meta/mission_progress.h"
#include "game/meta/rate_popup_check.h"

engine::GameObject* BuildMetaGame(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("MetaGame", parent);
  root->AddComponent<FloorMarks>();
  root->AddComponent<MissionProgress>();
  root->AddComponent<CoinRewardStep>();
  root->AddComponent<RatePopupCheck>();
  return root;
}
