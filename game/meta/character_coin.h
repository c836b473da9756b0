// The coin a floor's character carries while the floor holds a whole coin: a tap on it counts
// as a tap on its character and moves one coin from the floor to the player. The coin and the
// coin that flies to the screen's counter are made by the floor screen's pool.
#pragma once

#include "engine/core/ref.h"
#include "framework/ui/base_ui_comp.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
}

class FloorController;
class FloorObjectController;

class CharacterCoin : public ZelkFramework::BaseUIComp {
 public:
  static constexpr const char* kPrefab = "FloorCharacterCoin";
  static constexpr const char* kFlyPrefab = "FloorCoinFly";

  engine::Ref<FloorController> controller;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<FloorObjectController> owner;

  void Start() override;

  // The pool's builders of the two prefabs.
  static engine::GameObject* BuildCoin(engine::Transform* parent);
  static engine::GameObject* BuildFly(engine::Transform* parent);
};
