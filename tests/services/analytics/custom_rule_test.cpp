// The remote forwarding rules: which events match which rule, and what a malformed list keeps.
#include "services/analytics/custom_rule_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace {

using ZelkFramework::TrackingParams;
using ZelkFramework::TrackingValue;
using ZelkFramework::Analytics::CustomRuleEvent;
using ZelkFramework::Analytics::ReadCustomRules;

// Fills in a rule as the remote list would, with fixed event names. It does not call Build, which
// the tests do themselves before ProcessEvent.
CustomRuleEvent Rule(const char* param, const char* values, const char* op) {
  CustomRuleEvent r;
  r.eventName = "END";
  r.paramName = param;
  r.paramValue = values;
  r.comparisonMethod = op;
  r.appsflyerEventName = "af_x";
  return r;
}

// Runs values through built rules and expects the forwarded name on a match and nullopt otherwise.
// "=" compares text, so 10 matches "10" but "010" does not; the ordering operators compare whole
// numbers, so 2.5 is not greater than 2 for them.
TEST(CustomRule, ParameterValuesMatchByTheirOperator) {
  struct Case {
    const char* values;
    const char* op;
    std::vector<TrackingValue> match;
    std::vector<TrackingValue> miss;
  } cases[] = {
      {"10;20", "=", {10, 20, "10"}, {11, 15, "10.0", "010"}},
      {"7;3", "><", {4, 5, 6}, {3, 7, 2, 8}},  // stored as 3 and 7
      {"3;7", "<>", {2, 8, -100}, {3, 5, 7}},
      {"5;10", ">", {6, 11}, {5, 4}},   // greater than at least one
      {"5;10", "<", {9, 4}, {10, 12}},  // less than at least one
      {"5", ">=", {5, 6}, {4}},
      {"5", "<=", {5, -1}, {6}},
      {" 5 ", "=", {" 5 "}, {5}},  // "=" compares text exactly
      {"+5", ">=", {5}, {4}},      // sign and white space read as the number
      {"2", ">", {3, 3.0f, int64_t{3}}, {2.5, 2.5f, "abc", true}},  // 2.5 is not whole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.values);
    CustomRuleEvent r = Rule("level", c.values, c.op);
    // Build checks the rule and prepares its number list, so a failure here would make the matches
    // below meaningless.
    ASSERT_TRUE(r.Build());
    for (const auto& v : c.match)
      EXPECT_EQ(r.ProcessEvent(TrackingParams{{"level", v}}), "af_x") << v.Text();
    for (const auto& v : c.miss)
      EXPECT_EQ(r.ProcessEvent(TrackingParams{{"level", v}}), std::nullopt) << v.Text();
    // The rule looks at "level" alone. The value 10 under another name gives no match, even where
    // 10 satisfies the operator.
    EXPECT_EQ(r.ProcessEvent(TrackingParams{{"mode", 10}}), std::nullopt) << "no such parameter";
  }
  // Build sorts the two bounds, so "7;3" and "3;7" describe the same range. "><" then matches
  // strictly between them: 4 passes, 3 and 7 do not.
  CustomRuleEvent range = Rule("level", "7;3", "><");
  ASSERT_TRUE(range.Build());
  EXPECT_EQ(range.intValueList, (std::vector<int32_t>{3, 7}));

  // Without a parameter name there is no condition left, so even an event with no parameters
  // matches. ProcessEvent is not given the event's name; choosing rules by name is left to the map
  // that ReadCustomRules fills.
  CustomRuleEvent nameOnly = Rule("", "", "");
  ASSERT_TRUE(nameOnly.Build());
  EXPECT_EQ(nameOnly.ProcessEvent({}), "af_x");
  // A parameter name without values asks for presence: any text will do, but an event lacking the
  // parameter is refused.
  CustomRuleEvent anyValue = Rule("level", "", "");
  ASSERT_TRUE(anyValue.Build());
  EXPECT_EQ(anyValue.ProcessEvent(TrackingParams{{"level", "whatever"}}), "af_x");
  EXPECT_EQ(anyValue.ProcessEvent({}), std::nullopt);
}

// Puts one bad rule between two good ones, to show that reading goes on after the bad one. The
// operator is not trimmed, so " =" counts as unknown, and a paramValue given as a number is
// refused because it must be text.
TEST(CustomRule, AMalformedRuleIsDroppedWithAWarningAndTheOthersStay) {
  engine::testing::LogCapture log;
  struct Case {
    const char* rule;
    const char* why;
  } cases[] = {
      {R"({"eventName":"END","paramName":"level","paramValue":"10","comparisonMethod":" =",)"
       R"("appsflyerEventName":"af_x"})",
       "unknown comparisonMethod ' ='"},
      {R"({"eventName":"END","appsflyerEventName":""})", "no appsflyerEventName"},
      {R"({"appsflyerEventName":"af_x"})", "no eventName"},
      {R"({"eventName":"END","paramName":"level","paramValue":"1;x","comparisonMethod":">",)"
       R"("appsflyerEventName":"af_x"})",
       "'x' is not a whole number"},
      {R"({"eventName":"END","paramName":"level","paramValue":"1;2;3","comparisonMethod":"<>",)"
       R"("appsflyerEventName":"af_x"})",
       "exactly two values"},
      {R"({"eventName":"END","paramName":"level","paramValue":10,"comparisonMethod":"=",)"
       R"("appsflyerEventName":"af_x"})",
       "paramValue is not text"},
      {R"(["END"])", "not an object"},
      {R"(7)", "not an object"},
  };
  const std::string good = R"({"eventName":"END","appsflyerEventName":"af_end"})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // The capture spans all cases; without clearing, warnings from earlier rules would add to the
    // count of 1.
    log.Clear();
    auto read = ReadCustomRules("[" + good + "," + c.rule + "," + good + "]");
    EXPECT_EQ(read.kept, 2);
    EXPECT_EQ(read.dropped, 1);
    // The two good rules are identical and both are kept, so duplicates are not merged. The index
    // in the warning counts from 0, which makes the middle rule number 1.
    ASSERT_EQ(read.rules["END"].size(), 2u);
    EXPECT_EQ(log.Count(spdlog::level::warn, "forwarding rule 1 dropped"), 1);
    EXPECT_TRUE(log.Contains(c.why));
  }
  // Here the text as a whole is no list: an object, a list cut short, and a JSON string that
  // merely contains brackets. No rule survives.
  for (const char* notAList : {R"({"eventName":"END"})", "[{", "\"[]\""}) {
    auto read = ReadCustomRules(notAList);
    EXPECT_TRUE(read.rules.empty()) << notAList;
  }
  EXPECT_TRUE(ReadCustomRules("").rules.empty());
}

}  // namespace
