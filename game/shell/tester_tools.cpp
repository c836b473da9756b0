/*
 * Puts the tester's aids on one scene object: AddToScene starts the log history and adds both
 * components, and TesterHotkey then looks for its key on each update.
 */
#include "game/shell/tester_tools.h"

#include "engine/input/input.h"
#include "engine/platform/log_history.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/shell/fps_display.h"

void TesterTools::AddToScene() {
  if (!enabled) return;
  engine::LogHistory::Install();
  auto* tools = engine::GameObject::Create("TesterTools");
  tools->AddComponent<TesterHotkey>();
  tools->AddComponent<FPSDisplay>();
}

void TesterHotkey::Update() {
  using ZelkFramework::CanvasManager;
  if (!engine::Input::GetKeyDown(engine::Key::F1)) return;
  // The shown instance doubles as the open state, so no flag can disagree with it.
  if (auto* open = CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup))
    open->Pop();
  else
    CanvasManager::Push(GlobalInfo::CheatPopup);
}
