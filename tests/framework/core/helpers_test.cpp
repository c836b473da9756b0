/*
 * Checks the framework's general helpers: reading and writing JSON arrays of records, searching a
 * transform tree by name, and small geometry, shuffle and child-removal routines. The JSON tests
 * share one small record type whose defaults show up in the results. The tree tests share a
 * fixture that builds the same hierarchy for each test, where the order of siblings decides which
 * match comes first. The other helpers are checked with plain values, except child removal, which
 * needs an app and live objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "framework/extensions/json_helper.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/game_helper.h"

namespace {

using ZelkFramework::JsonHelper;
using ZelkFramework::JsonHelperError;
using ZelkFramework::TranformExtensions;

// The default weight is 1 and not 0, so a field left at its default can be told from one that was
// merely zeroed.
struct Rule {
  std::string name;
  int weight = 1;
};
// The round-trip test compares exact text, so the order of the names here must match the order of
// keys expected there.
ENGINE_RECORD(Rule, name, weight)

TEST(JsonHelper, ReadsBareArraysOfRecords) {
  EXPECT_TRUE(JsonHelper::getJsonArray<Rule>("[]").empty());
  // One complete item, one without weight, and one with a weight of the wrong type and no name. A
  // bad field falls back to its default without dropping the item or failing the whole array.
  auto rules =
      JsonHelper::getJsonArray<Rule>(R"([{"name":"a","weight":3},{"name":"b"},{"weight":"x"}])");
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].weight, 3);
  EXPECT_EQ(rules[1].weight, 1);  // absent: default
  EXPECT_EQ(rules[2].name, "");
  EXPECT_EQ(rules[2].weight, 1);  // wrong type: default
  // Spaces around the array are accepted.
  EXPECT_EQ(JsonHelper::getJsonList<Rule>(R"( [ {"name":"c"} ] )").at(0).name, "c");
}

TEST(JsonHelper, TextsThatAreNotArraysThrowForTheCaller) {
  // Covers empty, malformed, cut-off and valid but non-array texts. An array inside an object does
  // not count as a bare array, and "] , [" shows that merely containing both brackets is not
  // enough.
  for (const char* bad : {"", "nope", "{}", R"({"array":[]})", "[{\"name\":", "null", "] , [", "1"})
    EXPECT_THROW(JsonHelper::getJsonArray<Rule>(bad), JsonHelperError) << bad;
}

TEST(JsonHelper, ItemsWrapperRoundTrips) {
  std::vector<Rule> rules = {{"a", 2}, {"b", 5}};
  std::string text = JsonHelper::ToJson(rules);
  // Compared character for character, so the "Items" key, the field order and the lack of spaces
  // are all part of what is checked.
  EXPECT_EQ(text, R"({"Items":[{"name":"a","weight":2},{"name":"b","weight":5}]})");
  auto back = JsonHelper::FromJson<Rule>(JsonHelper::ToJson(rules, true));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].name, "b");
  // A valid object without "Items" yields an empty list, while broken JSON throws.
  EXPECT_TRUE(JsonHelper::FromJson<Rule>("{}").empty());
  EXPECT_THROW(JsonHelper::FromJson<Rule>("{"), JsonHelperError);
}

// root
//   A
//     Target       <- deeper, but met first
//     item_x
//   target
//   group
//     item_1
//     item_2 (inactive)
//     Item_3
//     other
//       item_nested
class TreeSearch : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, so the app exists
  // before the objects below are created and is destroyed after the other members. The Create
  // calls follow the order of the tree above, since the expected results depend on sibling order.
  engine::App app;
  engine::GameObject* root = engine::GameObject::Create("root");
  engine::GameObject* a = engine::GameObject::Create("A", root);
  engine::GameObject* deepTarget = engine::GameObject::Create("Target", a);
  engine::GameObject* itemX = engine::GameObject::Create("item_x", a);
  engine::GameObject* shallowTarget = engine::GameObject::Create("target", root);
  engine::GameObject* group = engine::GameObject::Create("group", root);
  engine::GameObject* item1 = engine::GameObject::Create("item_1", group);
  engine::GameObject* item2 = engine::GameObject::Create("item_2", group);
  engine::GameObject* item3 = engine::GameObject::Create("Item_3", group);
  engine::GameObject* other = engine::GameObject::Create("other", group);
  engine::GameObject* nested = engine::GameObject::Create("item_nested", other);
  // Runs after the member initialisers, so item_2 is first created active and then switched off.
  void SetUp() override { item2->SetActive(false); }
};

TEST_F(TreeSearch, DeepChildIsFirstInChildOrderIgnoringCase) {
  // The search goes down through A before looking at A's siblings. A level-by-level search would
  // return the shallower "target" instead.
  EXPECT_EQ(TranformExtensions::FindDeepChild(root->transform(), "TARGET"),
            deepTarget->transform());
  EXPECT_EQ(TranformExtensions::FindDeepChildLower(root->transform(), "item_NESTED"),
            nested->transform());
  EXPECT_EQ(TranformExtensions::FindDeepChild(root->transform(), "item_2"),
            item2->transform());  // inactive too
  EXPECT_EQ(TranformExtensions::FindDeepChild(root->transform(), "missing"), nullptr);
  // A null root gives null and does not crash.
  EXPECT_EQ(TranformExtensions::FindDeepChild(nullptr, "A"), nullptr);
}

TEST_F(TreeSearch, StartNameSearches) {
  EXPECT_EQ(TranformExtensions::FindDeepChildWithStartName(root->transform(), "ITEM_"),
            itemX->transform());
  auto all = TranformExtensions::FindDeepChildsWithStartName(root->transform(), "item");
  // Results come parent before child and in sibling order. The inactive item_2 and the capitalised
  // Item_3 are included, and item_nested is reached because its parent "other" does not match.
  EXPECT_EQ(all, (std::vector<engine::GameObject*>{itemX, item1, item2, item3, nested}));
  auto below = TranformExtensions::FindDeepChildsWithStartName(root->transform(), "gr");
  EXPECT_EQ(below, std::vector<engine::GameObject*>{group});  // nothing below a match
}

TEST_F(TreeSearch, SameDepthSiblingsAreCaseSensitiveAndActiveUnlessAsked) {
  // Only direct children are considered, so item_nested is left out. Item_3 fails on its capital
  // letter and item_2 because it is inactive; passing true brings back item_2 alone.
  EXPECT_EQ(TranformExtensions::FindChildsSameDeep(group->transform(), "item_", false),
            std::vector<engine::GameObject*>{item1});
  EXPECT_EQ(TranformExtensions::FindChildsSameDeep(group->transform(), "item_", true),
            (std::vector<engine::GameObject*>{item1, item2}));
  EXPECT_TRUE(TranformExtensions::FindChildsSameDeep(group->transform(), "zzz", true).empty());
  // Counts direct children only: item_1, item_2, Item_3 and other make 4, or 3 without the
  // inactive item_2.
  EXPECT_EQ(TranformExtensions::GetChildCount(group->transform(), true), 4);
  EXPECT_EQ(TranformExtensions::GetChildCount(group->transform(), false), 3);
}

TEST(GameHelper, LengthOfTheClosedPath) {
  struct Case {
    std::vector<engine::Vec3> points;
    float length;
  };
  const Case cases[] = {
      {{}, 0},
      {{{5, 5}}, 0},
      {{{0, 0}, {3, 4}}, 10},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
      {{{0, 0, 5}, {3, 4, -2}}, 10},  // z ignored
  };
  // The path returns to its first point: (0,0) to (3,4) is 5 out and 5 back, so 10. The unit
  // square lists four corners and still gives 4, because the closing side is added.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(GameHelper::GetLength(c.points), c.length);
}

TEST(GameHelper, ShuffleIsUniformOverPermutations) {
  // A fixed seed makes the counts below repeatable, so the tolerances cannot fail by chance from
  // run to run.
  engine::Random::Seed(7);
  std::vector<int> one = {1};
  GameHelper::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{1});
  std::vector<int> none;
  GameHelper::Shuffle(none);

  constexpr int kRuns = 60000;
  int swapped = 0;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> two = {0, 1};
    GameHelper::Shuffle(two);
    // The comparison adds 1 when the pair came out reversed, which should happen in about half of
    // the runs.
    swapped += two[0] == 1;
    std::vector<int> three = {0, 1, 2};
    GameHelper::Shuffle(three);
    ++seen[three];
  }
  EXPECT_NEAR(swapped, kRuns / 2, 600);
  // Six orders, each about a sixth; the classic biased swap gives 4/27 or 5/27.
  ASSERT_EQ(seen.size(), 6u);
  // An even shuffle gives about 10000 per order. The biased one would give about 8889 or 11111,
  // some 1111 away, so a tolerance of 500 tells them apart; the spread expected by chance is only
  // about 91.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 500);
}

TEST(GameHelper, DeleteAllChildsDestroysEveryChildAtOnce) {
  engine::App app;
  auto* box = engine::GameObject::Create("box");
  // These references turn false once their target is destroyed, so they can be tested after the
  // deletion, when raw pointers could not be relied on.
  std::vector<engine::Ref<engine::Transform>> kids;
  for (const char* name : {"a", "b", "c"})
    kids.emplace_back(engine::GameObject::Create(name, box)->transform());
  engine::Ref<engine::Transform> grandchild =
      engine::GameObject::Create("g", box->GetChild(1))->transform();
  GameHelper::DeleteAllChilds(box->transform());
  // Checked without stepping a frame, so the removal has to be immediate and not deferred. The
  // grandchild under "b" must go with its parent.
  EXPECT_EQ(box->childCount(), 0);
  for (auto& k : kids) EXPECT_FALSE(k);
  EXPECT_FALSE(grandchild);
  // A null parent is accepted and nothing happens.
  GameHelper::DeleteAllChilds(nullptr);
}

}  // namespace
