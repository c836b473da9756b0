// The Word mode's rules, apart from the panel that plays them: where the tiles lie, how they are
// shuffled so that they never spell the answer when some order can avoid it, how a word is
// checked and how much of it a hint may keep.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace word_rules {

// Tiles are 121 units apart in a row, rows 119 apart.
inline constexpr float kTileStep = 121.0f;
inline constexpr float kRowStep = 119.0f;
// The re-shuffles tried before the arrangement is rotated instead.
inline constexpr int kMaxReshuffles = 100;

// The anchored positions of `count` tiles in display order: one row below 5 tiles, else two,
// the second one tile longer for an odd count; each row centred.
std::vector<engine::Vec2> TileLayout(int count);

// The seconds without input after which the tiles wag: 5 + 0.85 a letter.
float WagDelay(int letterCount);

// Whether `letters` taken in `order` (indices into `letters`) spell `word`, ignoring case.
bool Spells(const std::vector<std::string>& letters, const std::vector<int>& order,
            std::string_view word);

// The display order of `word`'s letters (`letters`, in word order): shuffled with the game's
// shuffle and shuffled again while it spells the word. A word whose letters are all alike takes
// its first shuffle; any other is re-shuffled at most kMaxReshuffles times and then rotated by
// one place, which never spells a word of two different letters. `shuffle` stands in for the
// game's shuffle where a test needs another.
using Shuffle = std::function<void(std::vector<int>&)>;
std::vector<int> ShuffledOrder(const std::vector<std::string>& letters, std::string_view word,
                               const Shuffle& shuffle = {});

// Whether the slots' letters, read in order, are the answer, ignoring case.
bool WordIsRight(const std::vector<std::string>& slotLetters, std::string_view word);

// How many leading slots hold the answer's letters exactly (case included), reading the slots up
// to the first empty one.
int RightLeadingLetters(const std::vector<std::string>& slotLetters,
                        const std::vector<std::string>& wordLetters);

}  // namespace word_rules
