/*
 * Stateless functions turn a word's letters into tile positions, a display order and verdicts on
 * the filled slots. ShuffledOrder leans on Spells, which joins the letters through the order's
 * indices, while the two slot checks read the slots' texts directly.
 */
#include "game/gameplay/modes/word/word_rules.h"

#include <algorithm>
#include <numeric>

#include "framework/game_helper.h"
#include "game/data/levels/word_letters.h"

namespace word_rules {

std::vector<engine::Vec2> TileLayout(int count) {
  std::vector<engine::Vec2> out;
  if (count <= 0) return out;
  const int rows = count < 5 ? 1 : 2;
  const int perRow = count / rows;
  int placed = 0;
  for (int row = 0; row < rows && placed < count; ++row) {
    // Seven tiles give perRow 3, so the rows hold 3 and 4.
    const int inRow = (rows == 2 && row == 1 && count % 2 == 1) ? perRow + 1 : perRow;
    // A single row lies at y 1, two rows at 61.5 and -57.5.
    const float y = 60.5f * static_cast<float>(rows) - 59.5f - kRowStep * static_cast<float>(row);
    for (int k = 0; k < inRow && placed < count; ++k, ++placed)
      out.push_back(
          {kTileStep * (static_cast<float>(k) - static_cast<float>(inRow - 1) / 2.0f), y});
  }
  return out;
}

float WagDelay(int letterCount) { return 5.0f + 0.85f * static_cast<float>(letterCount); }

bool Spells(const std::vector<std::string>& letters, const std::vector<int>& order,
            std::string_view word) {
  std::string read;
  // The indices are not checked here: each must be below letters.size().
  for (int i : order) read += letters[static_cast<size_t>(i)];
  return EqualIgnoringCase(read, word);
}

std::vector<int> ShuffledOrder(const std::vector<std::string>& letters, std::string_view word,
                               const Shuffle& shuffle) {
  const Shuffle& once =
      shuffle ? shuffle : Shuffle([](std::vector<int>& v) { GameHelper::Shuffle(v); });
  std::vector<int> order(letters.size());
  std::iota(order.begin(), order.end(), 0);
  once(order);
  if (AllLettersAlike(word)) return order;
  for (int tries = 0; tries < kMaxReshuffles && Spells(letters, order, word); ++tries) once(order);
  // Rotating the order that reads CAT by one place reads ATC.
  if (Spells(letters, order, word)) std::rotate(order.begin(), order.begin() + 1, order.end());
  return order;
}

bool WordIsRight(const std::vector<std::string>& slotLetters, std::string_view word) {
  std::string read;
  for (const auto& l : slotLetters) read += l;
  return EqualIgnoringCase(read, word);
}

int RightLeadingLetters(const std::vector<std::string>& slotLetters,
                        const std::vector<std::string>& wordLetters) {
  int count = 0;
  for (size_t i = 0; i < slotLetters.size() && i < wordLetters.size(); ++i) {
    // Slots C, empty, T against CAT give 1: the T after the gap does not count.
    if (slotLetters[i].empty() || slotLetters[i] != wordLetters[i]) break;
    ++count;
  }
  return count;
}

}  // namespace word_rules
