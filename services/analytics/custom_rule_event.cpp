/*
 * Reads the remote forwarding rules and decides whether an event's parameters trigger one.
 * ReadCustomRules fills each rule's text fields, Build turns them into a test with parsed values,
 * and the kept rules are grouped by event name. ProcessEvent then runs the chosen test on one
 * event. It doesn't check the event's name, so the caller has to pick the rules by that name.
 */
#include "services/analytics/custom_rule_event.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "framework/extensions/json_helper.h"

namespace ZelkFramework::Analytics {

namespace {

using Compare = CustomRuleEvent::eCompareType;

struct Operator {
  std::string_view text;
  Compare type;
};
// The whole operator text must match, without trimming, so the order of the entries doesn't matter
// and ">=" can't be taken for ">".
constexpr Operator kOperators[] = {
    {"=", Compare::Equal},       {">", Compare::More},        {"<", Compare::Less},
    {">=", Compare::Equal_More}, {"<=", Compare::Equal_Less}, {"><", Compare::Inside},
    {"<>", Compare::Outside},
};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Empty pieces are kept: "10;" gives "10" and "". In a numeric rule the empty piece then fails to
// parse and the rule is dropped.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

bool Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// One listed value is enough for the four one-sided tests: "More" with 10;20 hits at 15, because
// 15 > 10. The two range tests leave the bounds out, so with 10;20 neither Inside nor Outside hits
// at 10 or 20. The range must already be in ascending order, which Build sees to.
bool Matches(Compare type, int32_t v, const std::vector<int32_t>& list) {
  switch (type) {
    case Compare::More:
      return std::any_of(list.begin(), list.end(), [&](int32_t x) { return v > x; });
    case Compare::Less:
      return std::any_of(list.begin(), list.end(), [&](int32_t x) { return v < x; });
    case Compare::Equal_More:
      return std::any_of(list.begin(), list.end(), [&](int32_t x) { return v >= x; });
    case Compare::Equal_Less:
      return std::any_of(list.begin(), list.end(), [&](int32_t x) { return v <= x; });
    case Compare::Inside:
      return list.size() == 2 && list[0] < v && v < list[1];
    case Compare::Outside:
      return list.size() == 2 && (v < list[0] || v > list[1]);
    // Equality never gets here with a result, since ProcessEvent compares it as text.
    case Compare::Equal:
    case Compare::None:
      break;
  }
  return false;
}

}  // namespace

std::optional<int32_t> ParseRuleInt(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The sign has been taken off, so a digit must follow. Without this test from_chars would accept
  // a second minus, as in "--5".
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // 64 bits are needed because the sign is applied last: -2147483648 is valid, but 2147483648
  // alone doesn't fit 32 bits.
  int64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // Text left over, as in "10.5", or a number too long for 64 bits gives none.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

// Each missing optional field ends the build early with a simpler test, so the operator is checked
// only when there is a value to compare. A rule that fails here must not be used: callbackMethod
// may still be NameOnly, which matches every event.
bool CustomRuleEvent::Build(std::string* why) {
  if (eventName.empty()) return Fail(why, "no eventName");
  if (appsflyerEventName.empty()) return Fail(why, "no appsflyerEventName");
  if (paramName.empty()) {
    callbackMethod = Test::NameOnly;
    return true;
  }
  if (paramValue.empty()) {
    callbackMethod = Test::NameAndParamName;
    return true;
  }
  auto op = std::find_if(std::begin(kOperators), std::end(kOperators),
                         [&](const Operator& o) { return o.text == comparisonMethod; });
  if (op == std::end(kOperators))
    return Fail(why, "unknown comparisonMethod '" + comparisonMethod + "'");
  compareType = op->type;
  // Pieces aren't trimmed. For "=" the rule "10; 20" therefore looks for " 20", while the numeric
  // tests ignore the space.
  stringValueList = Split(paramValue, ';');
  // Cleared so that a second Build doesn't add to the first one's numbers.
  intValueList.clear();
  if (compareType != Compare::Equal) {
    for (const auto& s : stringValueList) {
      auto v = ParseRuleInt(s);
      if (!v) return Fail(why, "value '" + s + "' is not a whole number");
      intValueList.push_back(*v);
    }
    if (compareType == Compare::Inside || compareType == Compare::Outside) {
      if (intValueList.size() != 2) return Fail(why, "a range needs exactly two values");
      // "20;10" is accepted and stored as 10, 20, the order Matches relies on.
      if (intValueList[1] < intValueList[0]) std::swap(intValueList[0], intValueList[1]);
    }
  }
  callbackMethod = Test::NameAndParamNameAndValue;
  return true;
}

std::optional<std::string> CustomRuleEvent::ProcessEvent(const TrackingParams& parameters) const {
  if (callbackMethod == Test::NameOnly) return appsflyerEventName;
  const TrackingValue* value = parameters.Find(paramName);
  if (!value) return std::nullopt;
  if (callbackMethod == Test::NameAndParamName) return appsflyerEventName;
  // Equality compares this text as it is; the other tests need a whole 32-bit number, so a value
  // such as "high" is simply no match.
  std::string text = value->Text();
  bool hit = false;
  if (compareType == Compare::Equal) {
    hit = std::find(stringValueList.begin(), stringValueList.end(), text) != stringValueList.end();
  } else if (auto v = ParseRuleInt(text)) {
    hit = Matches(compareType, *v, intValueList);
  }
  if (hit) return appsflyerEventName;
  return std::nullopt;
}

CustomRuleReadResult ReadCustomRules(std::string_view json) {
  CustomRuleReadResult result;
  if (json.empty()) return result;
  std::vector<engine::json::Json> items;
  try {
    items = JsonHelper::getJsonArray<engine::json::Json>(json);
  } catch (const JsonHelperError& e) {
    spdlog::warn("analytics: forwarding rules cannot be read ({}); no rules", e.what());
    return result;
  }
  // Pairs each JSON name with the member it fills, so one loop can check and copy all the fields.
  static constexpr std::pair<const char*, std::string CustomRuleEvent::*> kFields[] = {
      {"eventName", &CustomRuleEvent::eventName},
      {"paramName", &CustomRuleEvent::paramName},
      {"paramValue", &CustomRuleEvent::paramValue},
      {"comparisonMethod", &CustomRuleEvent::comparisonMethod},
      {"appsflyerEventName", &CustomRuleEvent::appsflyerEventName},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    CustomRuleEvent rule;
    std::string why;
    // From here a non-empty why means the rule is lost; the later steps test it, so the first
    // reason is the one logged.
    if (!item.is_object()) why = "not an object";
    for (const auto& [name, field] : kFields) {
      if (!why.empty()) break;
      auto it = item.find(name);
      // A missing field stays "", and Build decides whether the rule can do without it.
      if (it == item.end()) continue;
      if (it->is_string())
        rule.*field = it->get<std::string>();
      else
        why = std::string(name) + " is not text";
    }
    if (why.empty()) rule.Build(&why);
    if (!why.empty()) {
      spdlog::warn("analytics: forwarding rule {} dropped: {}", i, why);
      ++result.dropped;
      continue;
    }
    // The name is looked up as the key before push_back moves the rule's contents away.
    result.rules[rule.eventName].push_back(std::move(rule));
    ++result.kept;
  }
  return result;
}

}  // namespace ZelkFramework::Analytics
