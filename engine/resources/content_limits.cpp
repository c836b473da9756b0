/*
 * Decides from its text alone whether an SVG is small enough to rasterise. The byte size is
 * checked first, then the coordinates in its path and point lists are counted as a measure of how
 * much there is to draw. Both checks return the reason for a refusal, and an empty string means
 * accepted.
 */
#include "engine/resources/content_limits.h"

#include <fmt/format.h>

#include <cctype>

namespace engine {

namespace {

// Numbers in an SVG coordinate list. "1.5.5" is two numbers and "1-2" two, as SVG reads them;
// over-counting a little is fine, the limit is far above real art.
size_t CountNumbers(std::string_view s) {
  size_t count = 0;
  // The flags tell where a number ends without a separator. In "1.5.5" the second dot starts a new
  // number; in "1e-5" the sign belongs to the exponent, so it stays one.
  bool inNumber = false, seenDot = false, seenExp = false, afterExp = false;
  for (char c : s) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (!inNumber) {
        ++count;
        inNumber = true;
        seenDot = seenExp = false;
      }
      afterExp = false;
    } else if (c == '.') {
      if (!inNumber || seenDot || seenExp) {
        ++count;
        inNumber = true;
        seenExp = false;
      }
      seenDot = true;
      afterExp = false;
    } else if ((c == 'e' || c == 'E') && inNumber && !seenExp) {
      seenExp = afterExp = true;
    } else if ((c == '+' || c == '-') && afterExp) {
      afterExp = false;
    } else {
      inNumber = afterExp = false;
    }
  }
  return count;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

}  // namespace

const ContentLimits& Limits() {
  static const ContentLimits kLimits;
  return kLimits;
}

size_t SvgPointCount(std::string_view svg) {
  size_t numbers = 0;
  for (std::string_view name : {std::string_view("d"), std::string_view("points")}) {
    for (size_t at = svg.find(name); at != std::string_view::npos; at = svg.find(name, at + 1)) {
      // A whole attribute name: not the end of a longer one, followed by = and a quote.
      if (at > 0 && IsNameChar(svg[at - 1])) continue;
      size_t p = at + name.size();
      while (p < svg.size() && std::isspace(static_cast<unsigned char>(svg[p]))) ++p;
      if (p >= svg.size() || svg[p] != '=') continue;
      ++p;
      while (p < svg.size() && std::isspace(static_cast<unsigned char>(svg[p]))) ++p;
      if (p >= svg.size() || (svg[p] != '"' && svg[p] != '\'')) continue;
      size_t end = svg.find(svg[p], p + 1);
      // An unclosed quote counts up to the end of the text.
      if (end == std::string_view::npos) end = svg.size();
      numbers += CountNumbers(svg.substr(p + 1, end - p - 1));
      // Goes on after the value, so its contents are not searched for names.
      at = end;
    }
  }
  // Two numbers make a point, rounded up: 7 give 4.
  return (numbers + 1) / 2;
}

std::string CheckSvgBytes(uintmax_t bytes) {
  // A file of exactly the limit passes.
  if (bytes <= Limits().svgBytes) return "";
  return fmt::format("the file is {} bytes; at most {} are loaded", bytes, Limits().svgBytes);
}

std::string CheckSvgLimits(std::string_view svg) {
  const ContentLimits& limits = Limits();
  // The cheap length check spares an oversized text the scan.
  if (std::string why = CheckSvgBytes(svg.size()); !why.empty()) return why;
  size_t points = SvgPointCount(svg);
  if (points > limits.svgPoints)
    return fmt::format("its shapes hold {} points; at most {} are loaded", points,
                       limits.svgPoints);
  return "";
}

}  // namespace engine
