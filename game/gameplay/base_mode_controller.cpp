#include "game/gameplay/base_mode_controller.h"

engine::Routine BaseModeController::CRRunAnimEnd() { co_await engine::NextFrame(); }

engine::Routine BaseModeController::ShowTutorial() { co_await engine::NextFrame(); }

engine::Routine BaseModeController::PrepareData() { co_await engine::NextFrame(); }
