// The modes the level world plays: one row per mode, naming the level record it plays, how its
// controller and its part of the world are built, and whether the loading screen warms it up.
// The level world, the level flow's controller choice and the loading warm-up read this table
// only, so a new mode is its folder under modes/ and one row here.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

class BaseModeController;
struct LevelAsset;

struct ModeRow {
  std::string_view assetType;  // the level record it plays: "DrawLevelConfig"
  // Builds the controller and what it needs below `inGame`; the controller's object comes
  // first among them.
  BaseModeController* (*buildWorld)(engine::GameObject* inGame) = nullptr;
  // The loading screen runs the controller's PrepareData once, before the first level.
  bool warmUpWhileLoading = false;
};

std::span<const ModeRow> ModeRows();
// The mode that plays `asset`'s record, or null.
const ModeRow* FindModeRow(const LevelAsset& asset);

// The first of `controllers` that plays `asset`'s record, or null.
BaseModeController* ControllerFor(const std::vector<engine::Ref<BaseModeController>>& controllers,
                                  const LevelAsset& asset);
// Whether the loading screen warms `controller` up.
bool WarmsUpWhileLoading(const BaseModeController& controller);
