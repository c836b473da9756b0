// Bare JSON arrays and lists of records, which the record serialiser (objects only) cannot read
// on its own: the remote forwarding rules and the promotion list arrive as "[{...}, ...]".
//
//   auto rules = JsonHelper::getJsonArray<Rule>(text);   // throws JsonHelperError on a bad text
//
// A text that does not parse, or is not an array, throws: callers catch and keep what they had.
// Items follow the record rules (absent or wrongly typed fields keep their defaults).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace ZelkFramework {

class JsonHelperError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonHelper {
 public:
  template <class T>
  static std::vector<T> getJsonArray(std::string_view json) {
    return ReadItems<T>(ParseArray(json));
  }
  template <class T>
  static std::vector<T> getJsonList(std::string_view json) {
    return getJsonArray<T>(json);
  }

  // The "Items" list of {"Items": [...]}; empty when the member is absent.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    engine::json::Json root = Parse(json);
    auto items = root.is_object() ? root.find("Items") : root.end();
    if (!root.is_object() || items == root.end()) return {};
    if (!items->is_array()) throw JsonHelperError("\"Items\" is not an array");
    return ReadItems<T>(*items);
  }
  template <class T>
  static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    engine::json::Json root = engine::json::Json::object();
    root["Items"] = engine::json::Write(array);
    return prettyPrint ? engine::json::DumpPretty(root) : engine::json::Dump(root);
  }

 private:
  static engine::json::Json Parse(std::string_view json);
  static engine::json::Json ParseArray(std::string_view json);
  template <class T>
  static std::vector<T> ReadItems(const engine::json::Json& array) {
    std::vector<T> out;
    engine::json::Read(array, out);
    return out;
  }
};

}  // namespace ZelkFramework
