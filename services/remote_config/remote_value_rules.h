// How remote texts read as the game's values: whole numbers and lists of Story level indices,
// invariantly, whatever the process locale. Pure functions; the remote configuration logs what
// they report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZelkFramework::FirebaseService {

// A decimal int32: an optional sign and surrounding spaces allowed, nothing else.
std::optional<int32_t> ParseInt32(std::string_view text);

struct LevelListRead {
  std::optional<std::vector<int32_t>> list;  // none when a piece failed
  std::string why;                           // which piece failed, and how
};
// A list of indices separated by ",", each a decimal int32 in [0, levelCount).
LevelListRead ReadLevelList(std::string_view text, size_t levelCount);

// "0,1,2".
std::string JoinList(const std::vector<int32_t>& list);

}  // namespace ZelkFramework::FirebaseService
