/*
 * Builds the tappable coin and the flying coin from one shared helper, and passes a tap on the
 * former to its owner.
 */
#include "game/meta/character_coin.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/floor_sprites.h"
#include "game/meta/floor_object_controller.h"

namespace {

engine::GameObject* Coin(const char* name, const char* sprite, float size,
                         engine::Transform* parent) {
  auto* go = engine::GameObject::Create<engine::ui::RectTransform>(
      name, parent ? parent->gameObject() : nullptr);
  // The cast holds because the object was created with a RectTransform as its transform.
  dynamic_cast<engine::ui::RectTransform*>(go->transform())->SetSizeDelta({size, size});
  go->AddComponent<engine::ui::Image>()->SetSprite(engine::Sprite::Load(sprite));
  return go;
}

}  // namespace

void CharacterCoin::Start() {
  // A button assigned earlier is kept. For a coin from BuildCoin the lookup finds the button added
  // next to it.
  if (!button) button = GetComponent<engine::ui::Button>();
  if (button)
    button->onClick.AddListener(
        [this] {
          // The owner is checked at the tap, so it may be assigned after Start.
          if (owner) owner->Tap();
        },
        this);
}

engine::GameObject* CharacterCoin::BuildCoin(engine::Transform* parent) {
  engine::GameObject* go = Coin("CharacterCoin", floor_sprites::kCharacterCoin, 96, parent);
  go->AddComponent<engine::ui::Button>();
  go->AddComponent<CharacterCoin>();
  return go;
}

engine::GameObject* CharacterCoin::BuildFly(engine::Transform* parent) {
  engine::GameObject* go = Coin("CoinFly", floor_sprites::kFlyingCoin, 128, parent);
  // Keeps the flying coin from catching taps meant for what lies under it.
  go->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
  return go;
}
