// Widgets by path, as tests and input scripts name them. "HomeMenuV2/Panel/ButtonPlay": the
// first name is any object of the scene (searched depth-first, shown ones first), the rest a
// path of children below it. A "..." step stands for any number of levels, so
// "HomeMenuV2/.../Card_Draw1/ButtonPlayNow" finds a card wherever its row puts it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The first object the path leads to; with shownOnly, through active objects only. Null when
// there is none.
GameObject* FindWidget(std::string_view path, bool shownOnly);

// Where a widget's centre (a rectangle's, else its transform's position) is on the screen now,
// in screen points (origin bottom-left).
Vec2 WidgetScreenCenter(const GameObject* widget);

// The centre of the shown widget at `path` when it lies on the screen; none otherwise.
std::optional<Vec2> ShownWidgetScreenPoint(std::string_view path);

}  // namespace engine::ui
