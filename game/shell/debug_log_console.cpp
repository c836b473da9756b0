#include "game/shell/debug_log_console.h"

#include "engine/platform/log_history.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/widgets/layout_paths.h"

void DebugLogConsole::BindLayout(engine::ui::LayoutBinder& b) {
  ZelkFramework::BindPathProperty(b, "text", text);
  ZelkFramework::BindPathProperty(b, "scroll", scroll);
}

// A run without a history yet starts one: the console shows what is logged from now on.
void DebugLogConsole::Awake() { engine::LogHistory::Install(); }

void DebugLogConsole::OnEnable() {
  shownVersion_ = UINT64_MAX;
  Refresh();
}

void DebugLogConsole::Update() {
  Refresh();
  // The text's new height reaches the content a frame later; scroll once it has.
  if (scrollFrames_ > 0 && scroll) {
    scroll->SetVerticalNormalizedPosition(0);
    --scrollFrames_;
  }
}

void DebugLogConsole::Refresh() {
  auto history = engine::LogHistory::Current();
  if (!history || !text) return;
  uint64_t version = history->version();
  if (version == shownVersion_) return;
  shownVersion_ = version;
  std::string all;
  for (const auto& line : history->Lines()) {
    if (!all.empty()) all += '\n';
    all += line;
  }
  text->SetText(all);
  scrollFrames_ = 2;
}
