/*
 * Covers lookups over the game's mode, chapter and hash tag data, and the reader that collects
 * chapter files. The lookups turn names and enum values into asset paths or text terms, and take
 * the first match when a name or mode occurs twice. The reader is fed one asset at a time through
 * Add, reports what it drops, and hands over one optional slot per mode from Finish.
 */
#include <gtest/gtest.h>

#include "game/data/chapter_assets.h"
#include "game/data/global_info.h"
#include "game/data/hash_tag_config.h"
#include "game/data/mode_info.h"

namespace {

// The part before the underscore picks the folder: "Erase_07" gives NewLevels/Erase/Erase_07,
// although the item's own mode is Story. An unknown prefix, an empty name or an index outside the
// list gives an empty path, so callers must be ready for one.
TEST(ModeInfo, LevelPathByNamePrefix) {
  ModeInfoItem item;
  item.mode = GameMode::Story;
  for (const char* name : {"Erase_07", "Draw_01", "Word_03", "Xray_02", "Hidden_01", "draw_01", ""})
    item.levels.push_back({name});
  const std::pair<int, const char*> cases[] = {
      {0, "NewLevels/Erase/Erase_07"},  // an EraseMaster level's name resolves like any Erase level
      {1, "NewLevels/Draw/Draw_01"},
      {2, "NewLevels/Word/Word_03"},
      {3, "NewLevels/Xray/Xray_02"},
      {4, ""},
      {5, ""},  // prefixes are case-sensitive
      {6, ""},
      {7, ""},  // past the list, as a remote Story order may ask
      {-1, ""},
  };
  for (auto [index, want] : cases) EXPECT_EQ(item.GetLevelPath(index), want) << index;
}

TEST(ModeInfo, GetModeTakesTheFirstItem) {
  ModeInfo info;
  info.modes.push_back({"Draw", {{"Draw_01"}}, GameMode::Draw, "", ""});
  info.modes.push_back({"Draw again", {{"Draw_09"}}, GameMode::Draw, "", ""});
  ASSERT_NE(info.GetMode(GameMode::Draw), nullptr);
  EXPECT_EQ(info.GetMode(GameMode::Draw)->modeName, "Draw");
  // A mode without an item gives null, so the result has to be tested before use.
  EXPECT_EQ(info.GetMode(GameMode::Word), nullptr);
}

TEST(HashTagConfig, FirstItemOfANameAndItsTerm) {
  HashTagConfig tags;
  engine::json::FromText(
      R"({"HashTags":[{"Name":"hot","Color":{"r":1,"g":0.5,"b":0,"a":1},"Display":"Hot"},)"
      R"({"Name":"hot","Display":"Spicy"}]})",
      tags);
  ASSERT_NE(tags.Find("hot"), nullptr);
  // The term follows the first item's Display, "Hot", with its capital letter, not the lower-case
  // Name used for the lookup.
  EXPECT_EQ(tags.Find("hot")->GetTerm(), "Tag_Hot");
  EXPECT_EQ(tags.Find("hot")->Color, engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(tags.Find("cold"), nullptr);
}

TEST(GlobalInfo, ModeTitleTerms) {
  EXPECT_EQ(GlobalInfo::GetGameModeTerm(GameMode::EraseMaster), "MN_EraseMaster");
  EXPECT_EQ(GlobalInfo::GetGameModeTerm(GameMode::Xray), "MN_Xray");
}

TEST(ChapterConfigItem, TermsAndIcons) {
  ChapterConfigItem c;
  c.ChapterKey = "Draw2";
  c.SmallIconArray = {"s"};
  c.HorizontalIconArray = {"h"};
  c.VerticalIconArray = {"v"};
  EXPECT_EQ(c.GetKeyTitle(), "Draw2Title");
  EXPECT_EQ(c.GetKeyDes(), "Draw2Des");
  EXPECT_EQ(c.GetKeyLongDes(), "Draw2LongDes");
  EXPECT_EQ(c.GetIcon(IconSize::Small), c.SmallIconArray);
  EXPECT_EQ(c.GetIcon(IconSize::Horizontal), c.HorizontalIconArray);
  // A size outside the enum falls back to the vertical icons.
  EXPECT_EQ(c.GetIcon(static_cast<IconSize>(7)), c.VerticalIconArray);
}

// A broken chapter asset is skipped and named; the sound ones still load.
TEST(ChapterAssetReader, SkipsBrokenAssets) {
  using engine::json::Json;
  // Builds a chapter asset from pairs of mode and name. It sets no hash, so the non-zero
  // ChapterHash checked below has to come from the reader.
  auto asset = [](std::initializer_list<std::pair<int, const char*>> chapters) {
    Json list = Json::array();
    for (auto [mode, name] : chapters)
      list.push_back({{"Mode", mode}, {"ChapterName", name}, {"LevelCount", 2}});
    return Json{{"Chapters", list}};
  };
  ContentReport report;
  ChapterAssetReader reader(report);
  // The order of the calls matters, as earlier assets win. Files a, b and c have no usable chapter
  // list: no data, an array at the top, and an empty list. In d, mode 12 has no slot. File e takes
  // mode 1 from its first chapter and loses the one of mode 2; f then finds mode 1 taken. File g
  // loses "First lines", which e already uses.
  reader.Add("a", std::nullopt);
  reader.Add("b", Json::array());
  reader.Add("c", asset({}));
  reader.Add("d", asset({{12, "Far away"}}));
  reader.Add("e", asset({{1, "First lines"}, {2, "Wrong mode"}, {1, "Second lines"}}));
  reader.Add("f", asset({{1, "Another Draw file"}}));
  reader.Add("g", asset({{2, "First lines"}, {2, "Look inside"}}));
  ChapterAssets assets = reader.Finish();

  ASSERT_TRUE(assets.slots[1]);
  ASSERT_EQ(assets.slots[1]->Chapters.size(), 2u);
  EXPECT_EQ(assets.slots[1]->Chapters[1].ChapterName, "Second lines");
  ASSERT_TRUE(assets.slots[2]);
  ASSERT_EQ(assets.slots[2]->Chapters.size(), 1u)
      << "a name an earlier mode's chapter has is dropped";
  EXPECT_EQ(assets.slots[2]->Chapters[0].ChapterName, "Look inside");
  EXPECT_NE(assets.slots[2]->Chapters[0].ChapterHash, 0);
  for (size_t m : {0, 3, 4, 5, 6, 7, 8, 9}) EXPECT_FALSE(assets.slots[m]) << m;

  int fileErrors = 0;
  // The comparison yields true or false, which adds 1 or 0, so this counts the issues of that one
  // rule.
  for (const auto& i : report.issues()) fileErrors += i.rule == "chapter-file";
  EXPECT_EQ(fileErrors, 4);  // a, b, c, f
  EXPECT_TRUE(report.Broke("chapter-mode"));
  EXPECT_TRUE(report.Broke("chapter-name-unique"));
}

}  // namespace
