// Widgets whose parts a layout may name by path in a property ("img": "Icon"): binds the
// field to the object at that path when the layout names one, and leaves it as it is
// otherwise (the widget then falls back to its own object).
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

template <class Field>
bool BindPathProperty(engine::ui::LayoutBinder& b, std::string_view key, Field& field) {
  std::string path;
  if (!b.Value(key, path)) return false;
  b.Bind(field, path);
  return true;
}

}  // namespace ZelkFramework
