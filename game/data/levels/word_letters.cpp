/*
 * Turns UTF-8 text into whole code points and answers questions about letters on top of that.
 * CodePoints decodes by way of UTF-16, and the splitting, single-letter and comparison calls start
 * from it. Comparison folds case on both sides, one code point to one, so folding never changes
 * the number of characters.
 */
#include "game/data/levels/word_letters.h"

#include "framework/crypto/encoding.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::vector<char32_t> CodePoints(std::string_view text) {
  const std::u16string units = ZelkFramework::Encoding::FromUtf8(text);
  std::vector<char32_t> out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t u = units[i];
    // A high surrogate joins with the low one after it: D83D DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. The bounds test comes before units[i + 1] is read, and the extra ++i skips
    // the low half.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
  }
  return out;
}

std::string Utf8Of(char32_t c) {
  std::u16string units;
  if (c >= 0x10000) {
    c -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    units.push_back(static_cast<char16_t>(c));
  }
  return ZelkFramework::Encoding::ToUtf8(units);
}

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

}  // namespace

std::vector<std::string> SplitLetters(std::string_view word) {
  std::vector<std::string> out;
  for (char32_t c : CodePoints(word)) out.push_back(Utf8Of(c));
  return out;
}

char32_t FoldCase(char32_t c) {
  if (In(c, 'A', 'Z')) return c + 0x20;
  // Latin-1 capitals, but the multiplication sign.
  if (In(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;
  if (c == 0xB5) return 0x3BC;
  // Latin Extended-A: capitals and small letters alternate, in two runs.
  if (In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) return (c & 1) ? c : c + 1;
  // These two runs start on an odd capital, so the parity test turns round: 0x139 folds to 0x13A,
  // while 0x100 above folds to 0x101.
  if (In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) return (c & 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  if (c == 0x17F) return 's';
  // Greek and Cyrillic capitals.
  if (In(c, 0x391, 0x3A9) && c != 0x3A2) return c + 0x20;
  // Final sigma folds to the ordinary small sigma, so a capital sigma matches both forms.
  if (c == 0x3C2) return 0x3C3;
  if (In(c, 0x410, 0x42F)) return c + 0x20;
  if (In(c, 0x400, 0x40F)) return c + 0x50;
  return c;
}

bool IsLetter(char32_t c) {
  return In(c, 'A', 'Z') || In(c, 'a', 'z') || (In(c, 0xC0, 0xFF) && c != 0xD7 && c != 0xF7) ||
         In(c, 0x100, 0x17F) || (In(c, 0x391, 0x3A9) && c != 0x3A2) || In(c, 0x3B1, 0x3C9) ||
         In(c, 0x400, 0x45F);
}

char32_t CodePointOf(std::string_view letter) {
  std::vector<char32_t> cps = CodePoints(letter);
  // Empty or longer text gives U+FFFD, which IsLetter rejects.
  return cps.size() == 1 ? cps.front() : kReplacement;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  std::vector<char32_t> x = CodePoints(a), y = CodePoints(b);
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (FoldCase(x[i]) != FoldCase(y[i])) return false;
  return true;
}

bool AllLettersAlike(std::string_view word) {
  std::vector<char32_t> cps = CodePoints(word);
  // An empty word skips the loop, so front() is only called when there is a first character.
  for (char32_t c : cps)
    if (FoldCase(c) != FoldCase(cps.front())) return false;
  return true;
}
