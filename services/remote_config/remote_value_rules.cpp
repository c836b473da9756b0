/*
 * Turns remote text into checked numbers and back: ReadLevelList cuts the text at commas, reads
 * each piece with ParseInt32 and checks its range.
 */
#include "services/remote_config/remote_value_rules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/sdk/remote_config.h"

namespace ZelkFramework::FirebaseService {

std::optional<int32_t> ParseInt32(std::string_view text) {
  return engine::sdk::ReadNumber<int32_t>(text);
}

// Stops at the first bad piece and fills the list only at the end, so a caller gets the whole list
// or a reason. Order and duplicates are kept.
LevelListRead ReadLevelList(std::string_view text, size_t levelCount) {
  LevelListRead out;
  std::vector<int32_t> list;
  for (size_t start = 0; start <= text.size();) {
    // With no comma left, find gives npos, and min turns it into the end of the text.
    size_t end = std::min(text.find(',', start), text.size());
    std::string_view piece = text.substr(start, end - start);
    std::optional<int32_t> value = ParseInt32(piece);
    if (!value) {
      out.why = fmt::format("'{}' is not a whole number", piece);
      return out;
    }
    if (*value < 0 || static_cast<size_t>(*value) >= levelCount) {
      // Zero levels get their own wording, since levelCount - 1 would wrap around. With 3 levels,
      // index 3 is refused as outside "0 to 2".
      out.why = levelCount == 0
                    ? fmt::format("'{}' is not a Story level (there are none)", piece)
                    : fmt::format("'{}' is not a Story level (0 to {})", piece, levelCount - 1);
      return out;
    }
    list.push_back(*value);
    start = end + 1;
  }
  out.list = std::move(list);
  return out;
}

std::string JoinList(const std::vector<int32_t>& list) {
  return fmt::format("{}", fmt::join(list, ","));
}

}  // namespace ZelkFramework::FirebaseService
