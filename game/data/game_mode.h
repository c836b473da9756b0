// The game's modes. The values are saved and index the chapter table, so they never change.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class GameMode : int32_t {
  Erase = 0,
  Draw = 1,
  Xray = 2,
  Hidden = 3,
  Move = 4,
  Tap = 5,
  Story = 6,
  EraseMaster = 7,
  Word = 8,
  WhoIs = 9,
};

inline constexpr int kGameModeCount = 10;

inline constexpr std::array<std::string_view, kGameModeCount> kGameModeNames = {
    "Erase", "Draw", "Xray", "Hidden", "Move", "Tap", "Story", "EraseMaster", "Word", "WhoIs"};

// The enumerator name ("EraseMaster"); "" for a value outside the enumeration.
constexpr std::string_view GameModeName(GameMode mode) {
  auto i = static_cast<int32_t>(mode);
  return (i >= 0 && i < kGameModeCount) ? kGameModeNames[static_cast<size_t>(i)]
                                        : std::string_view{};
}

constexpr bool IsValidGameMode(int32_t value) { return value >= 0 && value < kGameModeCount; }
