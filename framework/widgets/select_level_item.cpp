/*
 * Binds the tile's parts from the layout and picks its background from the level state.
 */
#include "framework/widgets/select_level_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/layout_paths.h"

namespace ZelkFramework {

namespace {
constexpr uint8_t kLock = 0;
constexpr uint8_t kFinish = 2;
}  // namespace

void SelectLevelItem::BindLayout(engine::ui::LayoutBinder& b) {
  BindPathProperty(b, "background", _background);
  BindPathProperty(b, "textLevel", TextLevel);
  b.Value("BgSprites", BgSprites);
}

void SelectLevelItem::UpdateStateValue(uint8_t levelState) {
  InfoState = levelState;
  // States 1 and 4 both fall through to index 1.
  size_t index = levelState == kLock ? 2 : levelState == kFinish ? 0 : 1;
  // With too few sprites the old background stays, though InfoState has already changed.
  if (_background && index < BgSprites.size()) _background->SetSprite(BgSprites[index]);
}

}  // namespace ZelkFramework
