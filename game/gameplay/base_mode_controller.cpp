/*
 * Supplies the defaults for a mode that overrides nothing: three routines end after one frame,
 * PrepareViews ends without waiting, and the task line is the asset's name looked up as a
 * localisation key.
 */
#include "game/gameplay/base_mode_controller.h"

#include "engine/locale/localization.h"

engine::Routine BaseModeController::CRRunAnimEnd() { co_await engine::NextFrame(); }

engine::Routine BaseModeController::ShowTutorial() { co_await engine::NextFrame(); }

engine::Routine BaseModeController::PrepareData() { co_await engine::NextFrame(); }

engine::Routine BaseModeController::PrepareViews() { co_return; }

std::string BaseModeController::DescriptionOf(const LevelAsset& asset) const {
  return engine::Localization::Get(asset.name);
}
