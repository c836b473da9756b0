/*
 * Gives screens their default behaviour: Init and the back key do nothing, and Pop closes the
 * screen through the stack.
 */
#include "framework/ui/base_ui_menu.h"

#include <spdlog/spdlog.h>

#include "framework/singleton.h"
#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {

void BaseUIMenu::Init(const InitParams& /*initParams*/) {}

// False keeps the instance: PopSelf deactivates it and returns it to the cache.
void BaseUIMenu::Pop() { CanvasManager::PopSelf(this, false); }

void BaseUIMenu::HandleSafeChoice() {}

namespace detail {
void WarnArgType(size_t index, const char* wanted, const char* got) {
  spdlog::warn("screen argument {} is a {}, not a {}; the default is used", index,
               SimpleTypeName(got), SimpleTypeName(wanted));
}
}  // namespace detail

}  // namespace ZelkFramework
