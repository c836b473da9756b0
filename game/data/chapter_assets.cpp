/*
 * Sorts parsed chapter assets into one slot per game mode and turns what it cannot use into a
 * report entry. LoadChapterAssets hands each listed file to Add, which fills a free slot or leaves
 * the slots as they were. Finish then compares names across the slots and moves the result out, so
 * a reader serves one pass: the Add calls first, then a single Finish.
 */
#include "game/data/chapter_assets.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "engine/resources/resources.h"

void ChapterAssetReader::Add(std::string_view path,
                             const std::optional<engine::json::Json>& asset) {
  ChapterConfig config;
  if (!asset || !engine::json::Read(*asset, config)) {
    report_.Error("chapter-file", fmt::format("{}: not a readable chapter asset; skipped", path));
    return;
  }
  if (config.Chapters.empty()) {
    report_.Error("chapter-file", fmt::format("{}: holds no chapters; skipped", path));
    return;
  }
  // The number must be checked before it becomes an index: a mode outside the enum would reach
  // past the slot array.
  auto raw = static_cast<int32_t>(config.Chapters.front().Mode);
  if (!IsValidGameMode(raw)) {
    report_.Error("chapter-mode",
                  fmt::format("{}: mode {} is not a game mode; skipped", path, raw));
    return;
  }
  auto slot = static_cast<size_t>(raw);
  if (assets_.slots[slot]) {
    report_.Error("chapter-file",
                  fmt::format("{}: a second asset for mode {} (first: {}); skipped", path,
                              GameModeName(static_cast<GameMode>(raw)), paths_[slot]));
    return;
  }
  // The front chapter equals its own mode, so it is neither removed nor overwritten while the
  // comparison reads it, and the list keeps at least one chapter.
  std::erase_if(config.Chapters, [&](const ChapterConfigItem& c) {
    if (c.Mode == config.Chapters.front().Mode) return false;
    report_.Error("chapter-mode",
                  fmt::format("{}: chapter \"{}\" has mode {}, not the asset's; skipped", path,
                              c.ChapterName, static_cast<int32_t>(c.Mode)));
    return true;
  });
  config.ComputeHashes();
  assets_.slots[slot] = std::move(config);
  paths_[slot] = std::string(path);
}

ChapterAssets ChapterAssetReader::Finish() {
  // Progress is keyed by the name's hash: two chapters of one name would share it.
  std::set<std::string> seen;
  for (size_t slot = 0; slot < assets_.slots.size(); ++slot) {
    if (!assets_.slots[slot]) continue;
    // This can empty the list of a filled slot, so a reader of the result tests both the slot and
    // its chapters.
    std::erase_if(assets_.slots[slot]->Chapters, [&](const ChapterConfigItem& c) {
      if (seen.insert(c.ChapterName).second) return false;
      report_.Error("chapter-name-unique",
                    fmt::format("{}: chapter name \"{}\" is used twice; the later one is skipped",
                                paths_[slot], c.ChapterName));
      return true;
    });
  }
  return std::move(assets_);
}

ChapterAssets LoadChapterAssets(ContentReport& report) {
  ChapterAssetReader reader(report);
  for (const auto& path : engine::Resources::ListFolder(kChaptersFolder))
    reader.Add(path, engine::Resources::LoadJson(path));
  return reader.Finish();
}
