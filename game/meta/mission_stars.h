// The stars of a mission row and of a mission popup row: one image per star of the mission,
// the got sprite for a claimed star; images beyond the mission's stars are hidden.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/data/mission_config.h"

namespace engine::ui {
class Image;
}  // namespace engine::ui

struct SaveGameData;

void ShowMissionStars(const std::vector<engine::Ref<engine::ui::Image>>& images,
                      const SaveGameData& data, NameMission name, const engine::Sprite& normal,
                      const engine::Sprite& got);
