// A remote forwarding rule: which ordinary event, optionally with which parameter value, also
// sends an attribution event by name. The rule list arrives as a JSON array of objects, e.g.
//   [{"eventName":"END","paramName":"level","paramValue":"10;20","comparisonMethod":"=",
//     "appsflyerEventName":"af_level_10_or_20"}]
// Numbers are compared in the invariant form ('.' decimal point), whatever the process locale.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tracking_params.h"

namespace ZelkFramework::Analytics {

class CustomRuleEvent {
 public:
  enum class eCompareType {
    None = 0,
    Equal = 1,
    More = 2,
    Less = 3,
    Equal_More = 4,
    Equal_Less = 5,
    Inside = 6,
    Outside = 7
  };
  enum class Test { NameOnly, NameAndParamName, NameAndParamNameAndValue };

  std::string eventName;
  std::string paramName;
  std::string paramValue;
  std::string comparisonMethod;
  std::string appsflyerEventName;

  eCompareType compareType = eCompareType::None;
  std::vector<std::string> stringValueList;
  std::vector<int32_t> intValueList;
  Test callbackMethod = Test::NameOnly;

  // Checks the rule and picks its test. False drops the rule; `why` says what is wrong.
  bool Build(std::string* why = nullptr);
  // The attribution event's name when the event's parameters match, else none.
  std::optional<std::string> ProcessEvent(const TrackingParams& parameters) const;
};

// Event name -> its rules, in the order of the list.
using CustomRuleMap = std::map<std::string, std::vector<CustomRuleEvent>, std::less<>>;

struct CustomRuleReadResult {
  CustomRuleMap rules;
  int kept = 0;
  int dropped = 0;
};
// Reads a rule list with type checks: an element that is not an object, has a field that is not
// text, or does not build is dropped with a warning naming its index; the others stay. An empty
// text gives no rules; a text that is not a JSON array gives no rules (logged).
CustomRuleReadResult ReadCustomRules(std::string_view json);

// A 32-bit integer with optional surrounding white space and sign; none for anything else.
std::optional<int32_t> ParseRuleInt(std::string_view text);

}  // namespace ZelkFramework::Analytics
