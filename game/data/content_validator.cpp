/*
 * Checks the content pack as a whole and returns the problems as a report. A Validator loads the
 * terms, chapters and tags into its members, and the checks that follow compare the other data
 * with them, so the order in Run matters. Level files take two steps: the level lists and the
 * paths loaded outside them are gathered into one map, then each file in it is loaded and checked
 * once. A broken input is reported, and the checks that do not depend on it still run, so one pass
 * shows as many problems as it can.
 */
#include "game/data/content_validator.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "engine/platform/platform.h"
#include "engine/resources/content_limits.h"
#include "engine/resources/resources.h"
#include "game/data/chapter_assets.h"
#include "game/data/floor_config_check.h"
#include "game/data/floor_configs.h"
#include "game/data/floor_layout_check.h"
#include "game/data/floor_shop_item_theme.h"
#include "game/data/game_data.h"
#include "game/data/game_data_save.h"
#include "game/data/global_info.h"
#include "game/data/hash_tag_config.h"
#include "game/data/levels/level_asset.h"
#include "game/data/minigame_content_check.h"
#include "game/data/mission_rules.h"
#include "game/data/mode_info.h"
#include "game/data/reward_content_check.h"

namespace {

// The curated home rows index into these modes' chapters.
constexpr std::pair<GameMode, int> kMinimumChapters[] = {
    {GameMode::Xray, 3}, {GameMode::EraseMaster, 3}, {GameMode::Draw, 3},
    {GameMode::Word, 2}, {GameMode::Erase, 2},
};

// The Tutorial mission finds these chapters by name.
constexpr std::pair<const char*, const char*> kFixedNames[] = {
    {"Draw2", "Make its through"}, {"EraseMaster2", "Do the trick"}, {"Xray3", "Reveal summer"}};

// The modes whose chapters are played from a level list, with the level kinds each list may
// name.
const std::map<GameMode, std::vector<std::string_view>> kPlayableModes = {
    {GameMode::Erase, {"Erase"}},
    {GameMode::Draw, {"Draw"}},
    {GameMode::Xray, {"Xray"}},
    {GameMode::Word, {"Word"}},
    {GameMode::Story, {"Draw", "Erase", "Xray", "Word"}},
    {GameMode::EraseMaster, {"Erase"}},
};

// The rate popups and the minigame offer wait for Story levels 4, 14 and past 18.
constexpr size_t kMinimumStoryLevels = 20;

// Words are split at whitespace and a run of spaces counts once, so "Do the trick" gives 3 and an
// empty text 0.
int WordCount(const std::string& text) {
  std::istringstream in(text);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

// Derives the home row from the same tables the catalogue builds its rows from, with the index
// counted from 0. Draw 1 is in the new-games table and Draw 2 in the recommended one, while Draw 3
// is in neither and gives OtherMode. Story chapters give Story whatever their index.
NameMode ExpectedNameMode(GameMode mode, int index) {
  if (mode == GameMode::Story) return NameMode::Story;
  for (const auto& e : kNewGameChapters)
    if (e.mode == mode && e.index == index) return NameMode::NewGame;
  for (const auto& e : kRecommendChapters)
    if (e.mode == mode && e.index == index) return NameMode::Recommend;
  return NameMode::OtherMode;
}

// Serves a single Run: the report is moved out at the end, and the sets of terms, ids and missing
// paths are not reset.
class Validator {
 public:
  explicit Validator(const ContentValidatorOptions& options) : options_(options) {}

  // Terms come first because later checks look them up, and chapters and tags are loaded before
  // CheckChapters, which compares the two. CheckModeInfo also needs the chapters, to know how long
  // each level list must be.
  ContentReport Run() {
    LoadTerms();
    assets_ = LoadChapterAssets(report_);
    if (!engine::Resources::LoadRecord("Data/HashTagConfig", tags_) || tags_.HashTags.empty())
      report_.Error("hashtag-config", "Data/HashTagConfig is missing, broken or empty");
    CheckTags();
    CheckChapters();
    CheckModeInfo();
    CheckFloors();
    CheckRewardContent(terms_, report_);
    CheckMinigameContent(report_);
    for (int m = 0; m < kGameModeCount; ++m)
      RequireTerm(GlobalInfo::GetGameModeTerm(static_cast<GameMode>(m)), "mode title");
    CheckPictureSizes();
    return std::move(report_);
  }

 private:
  // When the file cannot be used the term set stays empty, so each term required later is reported
  // as missing too.
  void LoadTerms() {
    auto j = engine::Resources::LoadJson("Strings/en");
    if (!j || !j->is_object()) {
      report_.Error("terms", "Strings/en is missing or not an object of term -> text");
      return;
    }
    std::string previous;
    for (auto it = j->begin(); it != j->end(); ++it) {
      if (!it.value().is_string() || it.value().get<std::string>().empty())
        report_.Error("terms", fmt::format("Strings/en: term {} has no text", it.key()));
      else
        terms_.insert(it.key());
      // The comparison is by bytes, so capitals sort before small letters: "Zoo" belongs before
      // "apple". A term without text still takes part in the order check, though it does not count
      // as present.
      if (!previous.empty() && it.key() < previous)
        report_.Error("terms-sorted",
                      fmt::format("Strings/en: term {} comes after {}; keep the terms sorted",
                                  it.key(), previous));
      previous = it.key();
    }
  }

  void RequireTerm(const std::string& term, std::string_view what) {
    if (!terms_.contains(term))
      report_.Error("terms", fmt::format("Strings/en lacks {} ({})", term, what));
  }

  // An empty path breaks `rule`. A missing sprite breaks `missingRule` when one is given (art
  // the screens show today), else it is only a warning (art not drawn yet); once per sprite.
  void CheckSprite(const std::string& path, std::string_view owner, const char* rule,
                   const char* missingRule = nullptr) {
    // The path is remembered only after the look-up has failed, because the insert stands last in
    // the condition. A sprite used by several owners is therefore reported under the first of
    // them.
    if (path.empty()) {
      report_.Error(rule, fmt::format("{}: an empty sprite path", owner));
    } else if (!engine::Resources::Resolve(path, {".svg", ".png"}) &&
               reportedMissing_.insert(path).second) {
      if (missingRule)
        report_.Error(missingRule, fmt::format("{}: sprite {} is missing", owner, path));
      else
        report_.Warn("sprite", fmt::format("{}: sprite {} is not in the pack yet", owner, path));
    }
  }

  // Pictures beyond the loaders' limits are not drawn in the game: say which, by file.
  void CheckPictureSizes() {
    const std::filesystem::path root = engine::Platform::AssetsFolder();
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error code forms are used so that a folder that cannot be read ends the walk instead of
    // throwing; the files found up to then are still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".svg") files.push_back(it->path());
    // The order of a directory walk is not specified, so sorting keeps the report the same from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      const std::string name = file.lexically_relative(root).generic_string();
      const uintmax_t bytes = std::filesystem::file_size(file, ec);
      if (ec) continue;
      // The byte count is judged first, so a file that is already too large is not read into
      // memory.
      std::string why = engine::CheckSvgBytes(bytes);
      if (why.empty()) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        why = engine::CheckSvgLimits(text);
      }
      if (!why.empty())
        report_.Warn("content-size", fmt::format("{}: {}; the game does not draw it", name, why));
    }
  }

  void CheckTags() {
    std::set<std::string> names;
    for (const auto& tag : tags_.HashTags) {
      // Names are compared exactly, and a repeated tag still has its display name and term checked
      // below.
      if (!names.insert(tag.Name).second)
        report_.Warn("hashtag-config",
                     fmt::format("tag {} is configured twice; the first is used", tag.Name));
      if (tag.Display.empty())
        report_.Error("hashtag-config", fmt::format("tag {} has no display name", tag.Name));
      else
        RequireTerm(tag.GetTerm(), "tag " + tag.Name);
    }
  }

  void CheckChapters() {
    for (int m = 0; m < kGameModeCount; ++m) {
      auto mode = static_cast<GameMode>(m);
      const auto& slot = assets_.slots[static_cast<size_t>(m)];
      if (!slot || slot->Chapters.empty()) {
        report_.Error("chapter-files", fmt::format("no chapter asset with chapters for mode {}",
                                                   GameModeName(mode)));
        continue;
      }
      // The index is the position after loading. A chapter the reader skipped moves those behind
      // it forward, so they can break the key and row rules as well.
      for (size_t k = 0; k < slot->Chapters.size(); ++k)
        CheckChapter(slot->Chapters[k], mode, static_cast<int>(k));
    }
    for (auto [mode, minimum] : kMinimumChapters) {
      const auto& slot = assets_.slots[static_cast<size_t>(mode)];
      size_t have = slot ? slot->Chapters.size() : 0;
      // The minimum is one more than the highest index the curated tables use: the recommended row
      // names Xray 2, so Xray needs 3 chapters.
      if (have < static_cast<size_t>(minimum))
        report_.Error("chapter-count", fmt::format("mode {} has {} chapters; the home rows need {}",
                                                   GameModeName(mode), have, minimum));
    }
    // The missions' go-now starts these: the Tutorial's chapters and the saved keys' defaults.
    std::vector<std::string_view> goNow(missions::kTutorialChapters.begin(),
                                        missions::kTutorialChapters.end());
    // These keys are added to the Tutorial's, and all are looked up by key across the modes, not
    // by position.
    goNow.insert(goNow.end(), {"Story1", "Xray1", "Word2"});
    for (std::string_view key : goNow)
      if (!FindByKey(key))
        report_.Error("mission-go-now",
                      fmt::format("chapter {}, where a mission's go-now leads, is missing", key));
    for (auto [key, name] : kFixedNames) {
      const ChapterConfigItem* chapter = FindByKey(key);
      // A chapter that is not found is passed over here; this rule is only about the name of one
      // that exists.
      if (chapter && chapter->ChapterName != name)
        report_.Error("chapter-name-fixed",
                      fmt::format("chapter {} must be named \"{}\", not \"{}\"", key, name,
                                  chapter->ChapterName));
    }
  }

  // The pointer leads into the loaded assets, which stay unchanged while the checks run. Where a
  // key occurs twice, the first in slot order is returned.
  const ChapterConfigItem* FindByKey(std::string_view key) const {
    for (const auto& slot : assets_.slots)
      if (slot)
        for (const auto& c : slot->Chapters)
          if (c.ChapterKey == key) return &c;
    return nullptr;
  }

  void CheckChapter(const ChapterConfigItem& c, GameMode mode, int k) {
    const std::string who = fmt::format("chapter {} \"{}\"", c.ChapterKey, c.ChapterName);
    // Keys count from 1 while positions count from 0, so the chapter at position 1 of Draw must be
    // keyed Draw2.
    const std::string key = fmt::format("{}{}", GameModeName(mode), k + 1);
    if (c.ChapterKey != key)
      report_.Error("chapter-key", fmt::format("{}: chapter {} of {} must be keyed {}", who, k,
                                               GameModeName(mode), key));
    int words = WordCount(c.ChapterName);
    if (words < 2 || words > 3)
      report_.Error("chapter-name", fmt::format("{}: a chapter name has two or three words", who));
    if (c.LevelCount < 2)
      report_.Error("level-count",
                    fmt::format("{}: {} levels; a chapter has at least 2", who, c.LevelCount));
    if (c.LevelStart < 0)
      report_.Error("level-count", fmt::format("{}: negative first level {}", who, c.LevelStart));
    // The stored row is compared with the one the tables imply, so moving a chapter in or out of a
    // curated row means changing its asset as well.
    NameMode expected = ExpectedNameMode(mode, k);
    if (c.nameMode != expected)
      report_.Error("name-mode",
                    fmt::format("{}: nameMode {} but its home row wants {}", who,
                                static_cast<int>(c.nameMode), static_cast<int>(expected)));
    // Pairs each array with its field name, so the messages can say which of the three is at
    // fault.
    const std::pair<const char*, const std::vector<std::string>*> icons[] = {
        {"SmallIconArray", &c.SmallIconArray},
        {"HorizontalIconArray", &c.HorizontalIconArray},
        {"VerticalIconArray", &c.VerticalIconArray}};
    for (auto [field, frames] : icons) {
      if (frames->empty()) report_.Error("icons", fmt::format("{}: {} has no frame", who, field));
      for (const auto& frame : *frames) CheckSprite(frame, who, "icons", "icon-sprite");
    }
    // The games page shows a chapter of an open mode only in the new-games, recommended or
    // Story row; coming-soon modes have rows of their own and disabled modes are shown nowhere.
    if (!GameData::IsModeLocked(mode) && expected == NameMode::OtherMode)
      report_.Error("chapter-row",
                    fmt::format("{}: no row of the games page shows it (add it to the new-games "
                                "or recommended chapters)",
                                who));
    for (const auto& tag : c.HashTag)
      if (!tags_.Find(tag))
        report_.Error("hashtag", fmt::format("{}: tag {} is not configured", who, tag));
    RequireTerm(c.GetKeyTitle(), who);
    RequireTerm(c.GetKeyDes(), who);
    RequireTerm(c.GetKeyLongDes(), who);
  }

  // If the record cannot be read, the level files and the Story rules are not checked either, as
  // both start from its lists.
  void CheckModeInfo() {
    ModeInfo info;
    if (!engine::Resources::LoadRecord("Data/ModeInfo", info)) {
      report_.Error("mode-info", "Data/ModeInfo is missing or broken");
      return;
    }
    std::set<GameMode> seen;
    for (const auto& item : info.modes)
      if (!seen.insert(item.mode).second)
        report_.Warn("mode-info", fmt::format("a second level list for mode {}; the first is used",
                                              GameModeName(item.mode)));

    for (const auto& [mode, kinds] : kPlayableModes) {
      const ModeInfoItem* item = info.GetMode(mode);
      if (!item) {
        report_.Error("mode-info",
                      fmt::format("Data/ModeInfo has no level list for {}", GameModeName(mode)));
        continue;
      }
      CheckLevelList(*item, kinds);
      // The list must reach the furthest end of any chapter's range. Chapters covering 0 to 9 and
      // 10 to 17 need 18 levels, so a list of 15 is reported. A negative end is raised to 0 first,
      // because as an unsigned size it would become enormous.
      size_t needed = 0;
      if (const auto& slot = assets_.slots[static_cast<size_t>(mode)])
        for (const auto& c : slot->Chapters)
          needed = std::max<size_t>(needed,
                                    static_cast<size_t>(std::max(0, c.LevelStart + c.LevelCount)));
      if (item->levels.size() < needed)
        report_.Error("mode-info-length",
                      fmt::format("the {} list has {} levels; its chapters need {}",
                                  GameModeName(mode), item->levels.size(), needed));
    }
    // Both sources of level paths must be gathered before the files are checked, or the paths
    // loaded outside the lists would be missed.
    CheckAlsoLoaded();
    CheckLevelAssets();
    CheckStory(info);
  }

  // Takes each name through three gates: a known prefix, a kind this mode can play, and a file
  // that exists. Only a level that passes all three is queued, so a wrong name gives one message
  // and not a chain of them.
  void CheckLevelList(const ModeInfoItem& item, const std::vector<std::string_view>& kinds) {
    const std::string_view modeName = GameModeName(item.mode);
    const std::vector<size_t> teaching = TeachingIndices(item);
    for (size_t i = 0; i < item.levels.size(); ++i) {
      const std::string& name = item.levels[i].levelName;
      const LevelKind* kind = LevelKindOf(name);
      if (!kind) {
        report_.Error("level-prefix",
                      fmt::format("{} level {}: \"{}\" has no known prefix", modeName, i, name));
        continue;
      }
      if (std::find(kinds.begin(), kinds.end(), kind->prefix) == kinds.end()) {
        report_.Error("level-kind",
                      fmt::format("{} level {}: {} is a {} level, which this mode cannot play",
                                  modeName, i, name, kind->prefix));
        continue;
      }
      std::string path = LevelPathOf(name);
      if (engine::Resources::Resolve(path, {".json"})) {
        bool teaches = std::find(teaching.begin(), teaching.end(), i) != teaching.end();
        pending_[path].kind = kind;
        // Several lists can name the same file. Once one of them uses it for teaching the mark
        // stays, whichever list is read later.
        pending_[path].teaches |= teaches;
        continue;
      }
      // A missing file of a required kind is an error at each list entry naming it; for other
      // kinds it is one warning per path.
      if (Required(*kind))
        report_.Error("level-asset", fmt::format("{} level {}: {} is missing", modeName, i, path));
      else if (reportedMissing_.insert(path).second)
        report_.Warn("level-asset", fmt::format("{}: not yet authored", path));
    }
  }

  bool Required(const LevelKind& kind) const {
    return std::find(options_.requiredLevelKinds.begin(), options_.requiredLevelKinds.end(),
                     kind.prefix) != options_.requiredLevelKinds.end();
  }

  // The list positions whose levels teach with the built-in tutorial lists: 0 and 1 of every
  // mode but Story, and in Story the default tutorial list's levels through the default order.
  static std::vector<size_t> TeachingIndices(const ModeInfoItem& item) {
    // The remaining steps apply to Story alone, where the teaching levels go through the play
    // order.
    if (item.mode != GameMode::Story) return {0, 1};
    const GameDataSave defaults;
    std::vector<size_t> out;
    for (int32_t real : defaults.storyTutorialLevelList) {
      if (real < 0) continue;
      // The order list maps one position to another: if the tutorial list held 3 and entry 3 of
      // the order were 7, position 7 would be the teaching one. A number beyond the end of the
      // order list stands for itself, and negative ones are dropped before and after the mapping.
      int32_t index = static_cast<size_t>(real) < defaults.storyLevelSort.size()
                          ? defaults.storyLevelSort[static_cast<size_t>(real)]
                          : real;
      if (index >= 0) out.push_back(static_cast<size_t>(index));
    }
    return out;
  }

  // Levels the game loads by path outside the lists.
  void CheckAlsoLoaded() {
    // A path that a level list has queued already keeps its teaching mark, since only the kind is
    // set here.
    for (const LevelKind& kind : LevelKinds()) {
      if (kind.alsoLoaded.empty()) continue;
      std::string path(kind.alsoLoaded);
      if (engine::Resources::Resolve(path, {".json"}))
        pending_[path].kind = &kind;
      else if (Required(kind))
        report_.Error("level-asset", fmt::format("{}, which the game loads, is missing", path));
      else if (reportedMissing_.insert(path).second)
        report_.Warn("level-asset", fmt::format("{}: not yet authored", path));
    }
  }

  // Each asset once, however many level lists name it.
  void CheckLevelAssets() {
    for (const auto& [path, entry] : pending_) {
      // Kinds without a check function are passed over before the load, so their files are only
      // known to exist.
      if (!entry.kind->check) continue;
      LevelAssetLoad load = LoadLevelAsset(path);
      if (!load.asset) {
        report_.Error("level-type", load.error);
        continue;
      }
      LevelCheckContext context;
      context.requireTerm = [this](const std::string& term, std::string_view what) {
        RequireTerm(term, what);
      };
      context.teachesByDefault = entry.teaches;
      const LevelKind* kind = entry.kind;
      // Returns an empty text when the id was free and is now taken by this path, else the path
      // that holds it. Ids are separate for each kind, so a Draw level and an Erase level may both
      // use 5. Files come in path order, which makes the first holder the same on each run.
      context.claimId = [this, kind, path = path](int32_t id) {
        auto [it, fresh] = ids_.try_emplace({std::string(kind->prefix), id}, path);
        return fresh ? std::string{} : it->second;
      };
      entry.kind->check(*load.asset, report_, context);
    }
  }

  // A missing Story list or an empty Story slot passes without a message, because the checks
  // before this one have already reported it.
  void CheckStory(const ModeInfo& info) {
    if (const ModeInfoItem* story = info.GetMode(GameMode::Story);
        story && story->levels.size() < kMinimumStoryLevels)
      report_.Error("story-length", fmt::format("the Story list has {} levels; at least {}",
                                                story->levels.size(), kMinimumStoryLevels));
    const auto& slot = assets_.slots[static_cast<size_t>(GameMode::Story)];
    if (!slot || slot->Chapters.empty()) return;
    const ChapterConfigItem& first = slot->Chapters.front();
    if (first.ChapterKey != "Story1" || !first.HoldsLevel(0))
      report_.Error("story-start",
                    "the first Story chapter must be Story1 and hold Story level 0, which the "
                    "first play starts");
  }

  // The floor checks reach the terms and sprites through hooks, so a sprite missing here shares
  // the once-per-path memory with the chapter icons. The shop theme is a separate record and is
  // checked even when the floors cannot be read.
  void CheckFloors() {
    FloorConfigs floors;
    if (!engine::Resources::LoadRecord("Data/FloorConfigs", floors)) {
      report_.Error("floor-config", "Data/FloorConfigs is missing or broken");
    } else {
      FloorCheckHooks hooks;
      hooks.hasTerm = [this](const std::string& term) { return terms_.contains(term); };
      hooks.checkSprite = [this](const std::string& path, std::string_view owner,
                                 const char* rule) {
        CheckSprite(path, owner, rule, "floor-sprite");
      };
      CheckFloorConfigs(floors, report_, hooks);
      CheckFloorLayout(floors, report_);
    }
    FloorShopItemTheme theme;
    if (!engine::Resources::LoadRecord("Data/FloorShopItemTheme", theme))
      report_.Error("shop-theme", "Data/FloorShopItemTheme is missing or broken");
    else if (theme.themes.size() < 3)
      report_.Error("shop-theme",
                    fmt::format("Data/FloorShopItemTheme has {} themes; the shop rows use 3",
                                theme.themes.size()));
  }

  // Held by reference, so the options must outlive the validator.
  const ContentValidatorOptions& options_;
  ContentReport report_;
  ChapterAssets assets_;
  HashTagConfig tags_;
  std::set<std::string> terms_;
  // Shared by sprites and level files, which both record their missing paths here.
  std::set<std::string> reportedMissing_;
  // The kind is null only for a moment: both places that create an entry set it at once, and
  // CheckLevelAssets relies on that.
  struct PendingLevel {
    const LevelKind* kind = nullptr;
    bool teaches = false;
  };
  std::map<std::string, PendingLevel> pending_;                 // by path, in path order
  std::map<std::pair<std::string, int32_t>, std::string> ids_;  // (kind, id) -> its first level
};

}  // namespace

// Requires the files of each playable kind; for the rest, a missing file is only a warning.
ContentValidatorOptions DefaultContentValidatorOptions() {
  ContentValidatorOptions options;
  for (const LevelKind& kind : LevelKinds())
    if (kind.playable()) options.requiredLevelKinds.emplace_back(kind.prefix);
  return options;
}

// Each call makes its own validator, so no found terms, ids or issues carry over from one call to
// the next.
ContentReport ValidateContent(const ContentValidatorOptions& options) {
  return Validator(options).Run();
}
