/*
 * Both parsers trim the text, drop one leading plus, and let from_chars read the rest. They write
 * `out` only on success, so a caller's default survives a failed parse.
 */
#include "framework/utility/number_text.h"

#include <charconv>
#include <cmath>

namespace ZelkFramework {

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

namespace {
// from_chars takes no leading "+".
std::string_view WithoutPlus(std::string_view text) {
  // "+-3" keeps its plus so that from_chars rejects it; dropping the plus would read it as -3.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
    text.remove_prefix(1);
  return text;
}
}  // namespace

bool TryParseInt(std::string_view text, int64_t& out) {
  text = WithoutPlus(TrimSpaces(text));
  if (text.empty()) return false;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so "12abc" is caught only by
  // comparing `end`.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool TryParseDouble(std::string_view text, double& out) {
  text = WithoutPlus(TrimSpaces(text));
  if (text.empty()) return false;
  double value = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars accepts "inf" and "nan", hence the extra finite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace ZelkFramework
