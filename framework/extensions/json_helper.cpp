/*
 * Parses JSON text for the header's templates, throwing JsonHelperError when the parse fails or
 * the root is not the array asked for.
 */
#include "framework/extensions/json_helper.h"

namespace ZelkFramework {

engine::json::Json JsonHelper::Parse(std::string_view json) {
  std::string error;
  auto parsed = engine::json::Parse(json, &error);
  if (!parsed) throw JsonHelperError("not JSON: " + error);
  return std::move(*parsed);
}

engine::json::Json JsonHelper::ParseArray(std::string_view json) {
  engine::json::Json parsed = Parse(json);
  // Tested after Parse, so broken text reports the parser's own message.
  if (!parsed.is_array()) throw JsonHelperError("not a JSON array");
  return parsed;
}

}  // namespace ZelkFramework
