// The letters of a Word level's answer. A tile holds one character of the answer's UTF-8 text
// (one code point, never a byte), and answers are compared ignoring case by simple case folding
// of those characters. The content check and the letter panel read words through these only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The characters of `word`, each as its own UTF-8 text, in order; a broken sequence reads as
// U+FFFD.
std::vector<std::string> SplitLetters(std::string_view word);

// The simple case folding of one code point (its small letter), for the Latin, Greek and
// Cyrillic letters; any other code point is its own fold.
char32_t FoldCase(char32_t c);
// A letter of those scripts, in either case.
bool IsLetter(char32_t c);
// The one code point of a one-character text, or U+FFFD.
char32_t CodePointOf(std::string_view letter);

// Whether the two texts hold the same characters up to case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
// Whether every character of `word` equals every other ignoring case (true for one character
// or none): no order of its letters reads differently.
bool AllLettersAlike(std::string_view word);
