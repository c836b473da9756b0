/*
 * Builds each layout found under the UI folder beneath a temporary canvas and reports screens that
 * are missing, layouts that fail to build and buttons that take no taps. While it runs, the
 * default spdlog logger is swapped for one that collects warnings in memory, so a failed build can
 * be reported in the loader's own words. One pass compares the fixed screen list with the sorted
 * paths; a second builds, checks and destroys each layout. The former logger is put back at the
 * end.
 */
#include "game/shell/layout_check.h"

#include <fmt/format.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_context.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "game/data/screen_identifiers.h"
#include "game/shell/shell_screens.h"

namespace {

// What the loader says while one layout is built: it names the file and the node.
class Said : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Emptied by CheckLayouts before each layout, so that a failure is not explained with lines left
  // by an earlier file.
  std::vector<std::string> lines;

 protected:
  // The base sink calls this with its mutex held. The payload is copied because the message only
  // views memory that belongs to the logging call.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level >= spdlog::level::warn)
      lines.emplace_back(msg.payload.begin(), msg.payload.end());
  }
  // Nothing is buffered here, but the base class leaves this pure virtual, so it has to be
  // defined.
  void flush_() override {}
};

// The layouts' resource paths ("UI/Popup/WinPopup"), in order.
std::vector<std::string> LayoutPaths() {
  const std::filesystem::path root = engine::Platform::AssetsFolder();
  std::vector<std::string> out;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable folder from throwing: the walk just
  // ends, and an unopened UI folder gives an empty list, which makes CheckLayouts report every
  // screen in kScreens as missing.
  for (auto it = std::filesystem::recursive_directory_iterator(root / "UI", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec) && it->path().extension() == ".json")
      out.push_back(it->path().lexically_relative(root).replace_extension().generic_string());
  // The binary_search in CheckLayouts needs this order. It also keeps the report's order stable,
  // since directory iteration has no specified order.
  std::sort(out.begin(), out.end());
  return out;
}

// The screens the game opens by identifier.
constexpr const char* kScreens[] = {
    ScreenIdentifiers::HomeMenu,
    ScreenIdentifiers::GameMenu,
    ScreenIdentifiers::FloorMenu,
    ScreenIdentifiers::LoadingMenu,
    ScreenIdentifiers::GameMenuMinigame,
    ScreenIdentifiers::CheatPopup,
    ScreenIdentifiers::BlockUI,
    ScreenIdentifiers::UiTutorial,
    ScreenIdentifiers::ContinueLastModePopup,
    ScreenIdentifiers::SettingPopup,
    ScreenIdentifiers::PausePopup,
    ScreenIdentifiers::DailyRewardPopup,
    ScreenIdentifiers::CoinRewardPopup,
    ScreenIdentifiers::FloorShopPopup,
    ScreenIdentifiers::WinPopup,
    ScreenIdentifiers::LosePopup,
    ScreenIdentifiers::BoosterPopup,
    ScreenIdentifiers::X2CoinPopup,
    ScreenIdentifiers::NoRewardAdsPopup,
    ScreenIdentifiers::ComingSoonPopup,
    ScreenIdentifiers::ComingSoonPopup2,
    ScreenIdentifiers::NotEnoughCoinPopup,
    ScreenIdentifiers::RewardCoinEffectPopup,
    ScreenIdentifiers::RatePopup,
    ScreenIdentifiers::ModeInfoPopup,
    ScreenIdentifiers::ATTrackingAskPopup,
    ScreenIdentifiers::ATTrackingRemindPopup,
    ScreenIdentifiers::CrossPromotePopup,
    ScreenIdentifiers::FloorInfoPopup,
    ScreenIdentifiers::MinigameRockLosePopup,
    ScreenIdentifiers::MinigameRockPopup,
    ScreenIdentifiers::MinigameRockWinPopup,
    ScreenIdentifiers::RewardCloseMiniGamePopup,
    ScreenIdentifiers::MissionPopup,
};

// A button takes taps only through a graphic that raycasts, on it or under it (an inactive one
// counts: screens show parts later). One without is drawn but dead to the player's finger.
void CheckButtonsTakeTaps(const std::string& path, engine::GameObject* built,
                          ContentReport& report) {
  for (engine::ui::Button* button : built->GetComponentsInChildren<engine::ui::Button>(true)) {
    const auto graphics = button->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true);
    if (std::any_of(graphics.begin(), graphics.end(),
                    [](const engine::ui::Graphic* g) { return g->raycastTarget(); }))
      continue;
    // Only a failing button gets this far; the context turns it into a node path from the layout's
    // root for the message.
    engine::ui::detail::LayoutContext names(path);
    names.SetRoot(built);
    const std::string where = names.PathOf(button->gameObject());
    report.Error("button-tap", fmt::format("{}.json: the button {} takes no taps (nothing on it or "
                                           "under it is a raycast target)",
                                           path, where));
  }
}

}  // namespace

void CheckLayouts(ContentReport& report) {
  // The game's behaviours must be registered before the first layout is built.
  RegisterGameScreens();
  auto said = std::make_shared<Said>();
  auto previous = spdlog::default_logger();
  auto logger = std::make_shared<spdlog::logger>("layout-check", said);
  logger->set_level(spdlog::level::warn);
  // From here until the former logger returns, messages sent to the default logger are collected
  // in `said` and do not reach the usual output.
  spdlog::set_default_logger(logger);

  auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("UICanvas");
  canvas->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  const std::vector<std::string> paths = LayoutPaths();
  for (const char* screen : kScreens) {
    // The prefix gives the same form as LayoutPaths returns, relative and without ".json", so the
    // two compare directly.
    const std::string path = std::string(ScreenIdentifiers::UIDefaultPath) + screen;
    if (!std::binary_search(paths.begin(), paths.end(), path))
      report.Error("layout", fmt::format("{}.json, which the game opens, is missing", path));
  }
  for (const std::string& path : paths) {
    said->lines.clear();
    engine::GameObject* built = nullptr;
    if (auto file = engine::ui::LayoutFile::Load(path)) built = file->Instantiate(canvas);
    // Success is judged by the built object alone: warnings logged during a build that succeeds
    // are dropped with the next clear.
    if (built) {
      CheckButtonsTakeTaps(path, built, report);
      engine::Object::Destroy(built);
      continue;
    }
    std::string why;
    // Joins the lines with a separator only between them: "a" and "b" become "a; b".
    for (const auto& line : said->lines) why += (why.empty() ? "" : "; ") + line;
    report.Error("layout", fmt::format("{}.json cannot be built: {}", path,
                                       why.empty() ? "the loader gave no reason" : why));
  }
  engine::Object::Destroy(canvas);
  spdlog::set_default_logger(previous);
}
