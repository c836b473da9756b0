/*
 * Checks how records, dictionaries and single numbers become JSON text and are read back.
 * ENGINE_RECORD gives a struct its list of fields, which ToText and FromText then follow, going
 * into nested records and lists. Two kinds of bad input are kept apart: text that is no record at
 * all is refused and changes nothing, while a bad field inside a good record falls back alone. The
 * later tests pin the edges: number ranges, uneven dictionary arrays, values that JSON cannot hold
 * and nesting depth.
 */
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

namespace {

namespace json = engine::json;

// Written as its number; the gap before 8 shows that the value counts, not the position in the
// list.
enum class Mode { Erase = 0, Draw = 1, Word = 8 };

struct Chapter {
  std::string name = "none";
  Mode mode = Mode::Erase;
  int levelStart = 0;
  std::vector<int> states;
};
// The macro can only know the fields named here, and their order is the order in the text. A new
// field must be added to this list as well as to the struct.
ENGINE_RECORD(Chapter, name, mode, levelStart, states)

struct Save {
  // The defaults differ from zero, so a field that kept its default can be told from one that was
  // cleared.
  int coins = 100;
  bool isFirstPlay = true;
  float volume = 0.1f;
  std::string installDay = "01/01/2025";
  Chapter last;
  std::vector<Chapter> chapters;
  engine::SerializableDictionary<std::string, int> floors;
  int64_t fileTime = 0;
};
ENGINE_RECORD(Save, coins, isFirstPlay, volume, installDay, last, chapters, floors, fileTime)

TEST(Json, WritesFieldsInDeclarationOrderCompactly) {
  Save s;
  s.last = {"Draw 1", Mode::Draw, 12, {2, 0}};
  s.chapters.push_back({"Word 1", Mode::Word, 0, {}});
  s.floors["b"] = 2;
  s.floors["a"] = 1;  // insertion order, not sorted
  // Far beyond 32 bits; it must come out as a plain whole number, without an exponent.
  s.fileTime = 133'000'000'000'000'000;
  // The float 0.1f is written as 0.1, not with the extra digits it would show as a double.
  EXPECT_EQ(json::ToText(s),
            R"({"coins":100,"isFirstPlay":true,"volume":0.1,"installDay":"01/01/2025",)"
            R"("last":{"name":"Draw 1","mode":1,"levelStart":12,"states":[2,0]},)"
            R"("chapters":[{"name":"Word 1","mode":8,"levelStart":0,"states":[]}],)"
            R"("floors":{"_keys":["b","a"],"_values":[2,1]},"fileTime":133000000000000000})");
  Save back;
  // Save has no comparison operator, so the round trip is compared as text.
  ASSERT_TRUE(json::FromText(json::ToText(s), back));
  EXPECT_EQ(json::ToText(back), json::ToText(s));
}

// Each field is judged alone: with coins given as "5" the 100 stays, yet the false beside it is
// read. Numbers are fitted instead: 1e20 becomes INT_MAX and -7.9 becomes -7. A list item of the
// wrong type still takes its place, so two bad chapters give two default ones.
TEST(Json, AbsentAndWronglyTypedFieldsKeepTheirDefaults) {
  struct Case {
    const char* text;
    int coins;
    bool isFirstPlay;
    std::string installDay;
    std::string lastName;
    size_t chapters;
  } cases[] = {
      {"{}", 100, true, "01/01/2025", "none", 0},
      {R"({"coins": 5})", 5, true, "01/01/2025", "none", 0},
      {R"({"coins": "5", "isFirstPlay": false})", 100, false, "01/01/2025", "none", 0},
      {R"({"coins": 1e20, "isFirstPlay": 1})", INT_MAX, true, "01/01/2025", "none", 0},
      {R"({"coins": -7.9, "installDay": 3})", -7, true, "01/01/2025", "none", 0},
      {R"({"last": [1], "chapters": {"a": 1}})", 100, true, "01/01/2025", "none", 0},
      {R"({"last": {"name": "x", "mode": "Draw"}, "chapters": [{"name": 1}, 7]})", 100, true,
       "01/01/2025", "x", 2},
      {R"({"coins": null, "unknownField": [1, 2, 3]})", 100, true, "01/01/2025", "none", 0},
  };
  for (const auto& c : cases) {
    Save s;
    ASSERT_TRUE(json::FromText(c.text, s)) << c.text;
    EXPECT_EQ(s.coins, c.coins) << c.text;
    EXPECT_EQ(s.isFirstPlay, c.isFirstPlay) << c.text;
    EXPECT_EQ(s.installDay, c.installDay) << c.text;
    EXPECT_EQ(s.last.name, c.lastName) << c.text;
    // Holds for the case with "mode": "Draw" too: an enum is read from its number, not from its
    // name.
    EXPECT_EQ(s.last.mode, Mode::Erase) << c.text;
    ASSERT_EQ(s.chapters.size(), c.chapters) << c.text;
    for (const auto& ch : s.chapters)
      EXPECT_EQ(ch.name, "none") << c.text;  // bad items read as defaults
  }
  // Text that is no record leaves the record as it was.
  for (const char* bad : {"", "not json", "[1, 2]", "\"text\"", "{\"coins\": 5"}) {
    Save s;
    // 9 is neither the default 100 nor the 5 in the cut-off text, so both a reset and a
    // half-finished read would show.
    s.coins = 9;
    std::string error;
    EXPECT_FALSE(json::FromText(bad, s, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(s.coins, 9) << bad;
  }
}

// Numbers beyond a whole-number field's range read as its nearest end, exactly, for every
// width: 2^63 and above must not pass through a conversion that cannot hold them.
template <class T>
T ReadNumber(const char* text) {
  // Parse's result is used unchecked, so callers must pass valid JSON.
  T out{};
  EXPECT_TRUE(json::Read(*json::Parse(text), out)) << text;
  return out;
}

TEST(Json, HugeNumbersClampToTheFieldsRangeExactly) {
  using L64 = std::numeric_limits<int64_t>;
  // Both values are above the int64 maximum but below the uint64 one, so the signed read clamps
  // while the unsigned read keeps the value.
  for (const char* big : {"1e19", "9223372036854775808.0"}) {
    EXPECT_EQ(ReadNumber<int64_t>(big), L64::max()) << big;
    EXPECT_EQ(ReadNumber<uint64_t>(big), static_cast<uint64_t>(std::stod(big))) << big;
  }
  // The last text is 2^64, one more than UINT64_MAX.
  for (const char* big : {"1e20", "1e300", "18446744073709551616"}) {
    EXPECT_EQ(ReadNumber<int64_t>(big), L64::max()) << big;
    EXPECT_EQ(ReadNumber<int32_t>(big), INT32_MAX) << big;
    EXPECT_EQ(ReadNumber<int16_t>(big), INT16_MAX) << big;
    EXPECT_EQ(ReadNumber<uint8_t>(big), UINT8_MAX) << big;
    EXPECT_EQ(ReadNumber<uint64_t>(big), UINT64_MAX) << big;
  }
  for (const char* small : {"-1e19", "-9223372036854775809.0", "-1e300"}) {
    EXPECT_EQ(ReadNumber<int64_t>(small), L64::min()) << small;
    EXPECT_EQ(ReadNumber<int16_t>(small), INT16_MIN) << small;
    EXPECT_EQ(ReadNumber<uint32_t>(small), 0u) << small;
  }
  // Exactly -2^63 is in range and comes through as it is.
  EXPECT_EQ(ReadNumber<int64_t>("-9223372036854775808.0"), L64::min());
  // Just under 2^63, about 9.223e18, so clamping must not set in early.
  EXPECT_EQ(ReadNumber<int64_t>("9.2e18"), int64_t{9200000000000000000});
  EXPECT_EQ(ReadNumber<int16_t>("40000"), INT16_MAX);
  EXPECT_EQ(ReadNumber<int16_t>("-40000.5"), INT16_MIN);
  // Fractions are dropped towards zero: -0.5 gives 0 and -7.9 gives -7.
  EXPECT_EQ(ReadNumber<uint16_t>("-0.5"), 0);
  EXPECT_EQ(ReadNumber<int32_t>("-7.9"), -7);
}

TEST(Json, DictionariesAreParallelKeyAndValueArrays) {
  using Dict = engine::SerializableDictionary<std::string, std::string>;
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, std::string>> expected;
  } cases[] = {
      {R"({"_keys": ["GameDataSave", "ads"], "_values": ["{}", "{\"a\":1}"]})",
       {{"GameDataSave", "{}"}, {"ads", "{\"a\":1}"}}},
      {R"({"_keys": ["a", "b", "a"], "_values": ["1", "2", "3"]})",
       {{"a", "3"}, {"b", "2"}}},  // later wins
      {R"({"_keys": ["a", "b"], "_values": ["1"]})",
       {{"a", "1"}, {"b", ""}}},  // a key without a value
      {R"({"_keys": ["a"]})", {}},
      {R"({"_values": ["1"]})", {}},
      {R"({"_keys": "a", "_values": ["1"]})", {}},
      {R"({"_keys": [1, "b"], "_values": ["1", "2"]})",
       {{"b", "2"}}},  // a key of the wrong type is skipped
      {"{}", {}},
  };
  for (const auto& c : cases) {
    Dict d;
    // Reading replaces the content instead of merging into it: this entry must be gone in every
    // case, even for "{}".
    d["stale"] = "x";
    ASSERT_TRUE(json::FromText(c.text, d)) << c.text;
    // Comparing as a list checks the order too: a repeated key takes the later value but keeps its
    // first place. A skipped key takes its value with it, so "b" still pairs with "2".
    std::vector<std::pair<std::string, std::string>> seen(d.begin(), d.end());
    EXPECT_EQ(seen, c.expected) << c.text;
  }
  Dict empty;
  EXPECT_EQ(json::ToText(empty), R"({"_keys":[],"_values":[]})");
}

TEST(Json, DumpsNeverThrow) {
  // The bytes ff and fe never occur in valid UTF-8. The dump must still give text that can be
  // parsed.
  json::Json j = {{"name", std::string("bad \xff\xfe utf-8")}};
  std::string text;
  EXPECT_NO_THROW(text = json::Dump(j));
  EXPECT_NE(text.find("bad"), std::string::npos);
  EXPECT_TRUE(json::Parse(text));
  struct Floats {
    float nan = std::numeric_limits<float>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
  };
  // JSON has no NaN or infinity; only the bad element turns into 0.0, and its neighbour is kept.
  EXPECT_EQ(json::Dump(json::Write(std::vector<float>{Floats{}.nan, 1.5f})), "[0.0,1.5]");
  EXPECT_EQ(json::Dump(json::Write(Floats{}.inf)), "0.0");
}

// Copying, comparing and writing a value recurse once per level: a text nested far deeper than
// any file of ours is refused when it is read, before anything walks it.
TEST(Json, TextsNestedTooDeepAreRefusedBeforeTheyAreWalked) {
  // Repeats the opening, then the inner text, then the closing: depth 2 with brackets gives
  // "[[]]".
  auto nested = [](int depth, const char* open, const char* close, const char* inner = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  EXPECT_TRUE(json::Parse(nested(json::kMaxDepth, "[", "]")));
  std::string error;
  // The limit itself passes and one level more is refused, which pins the boundary.
  EXPECT_FALSE(json::Parse(nested(json::kMaxDepth + 1, "[", "]"), &error));
  EXPECT_NE(error.find("nested more than 512 deep"), std::string::npos) << error;
  // Objects count as levels too. The inner 1 makes the text valid JSON, so depth is the only
  // ground for refusing it.
  EXPECT_FALSE(json::Parse(nested(100000, "{\"a\":", "}", "1")));
  // Brackets inside texts are not nesting.
  EXPECT_TRUE(json::Parse("[\"" + std::string(100000, '[') + "\\\"\"]"));
}

}  // namespace
