// The logical index that the scroll lists keep in their items' names ("0", "1", ...), which
// they rewrite as items wrap around or pages are recycled.
#pragma once

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace ZelkFramework {

// The whole name read as a decimal integer; none when it is anything else.
std::optional<int> IndexInName(std::string_view name);

// The index in `item`'s name; for a name that holds none, its sibling position, with a
// warning the first time for this list (`warned` is the list's own flag).
int ItemIndex(const engine::GameObject* item, std::string_view list, bool& warned);

}  // namespace ZelkFramework
