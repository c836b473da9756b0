/*
 * Turns an item's name into its index, falling back to its sibling position.
 */
#include "framework/widgets/scroll_item_index.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/core/object.h"

namespace ZelkFramework {

std::optional<int> IndexInName(std::string_view name) {
  int value = 0;
  const char* end = name.data() + name.size();
  auto [ptr, ec] = std::from_chars(name.data(), end, value);
  // The whole name must be a number that fits an int: "12" gives 12, while "12a" and "Item 3" give
  // nothing.
  if (name.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int ItemIndex(const engine::GameObject* item, std::string_view list, bool& warned) {
  if (std::optional<int> n = IndexInName(item->name())) return *n;
  // The caller owns the flag, so one flag shared across a list's items limits them to a single
  // warning.
  if (!warned) {
    warned = true;
    spdlog::warn("{}: item '{}' has no index in its name; its sibling position stands in", list,
                 item->name());
  }
  return item->GetSiblingIndex();
}

}  // namespace ZelkFramework
