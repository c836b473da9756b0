/*
 * Turns text into positioned runs. LayoutOnce does one complete pass at a given base size: parse
 * the markup, tokenize into words, spaces and newlines, fill lines greedily, drop lines that
 * overflow when truncating, then align and merge pieces into runs. LayoutText calls it once, or
 * several times when best fit searches for a size, steered by the `fits` flag of each result.
 * Fonts are measured in pixels and divided by the scale, so everything after Measurer works in
 * canvas units.
 */
#include "engine/ui/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/font_library.h"

namespace engine::ui {

bool ParseTextAnchor(std::string_view name, TextAnchor& out) {
  static const char* kNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                 "MiddleLeft", "MiddleCenter", "MiddleRight",
                                 "LowerLeft",  "LowerCenter",  "LowerRight"};
  // The index is cast to the enum, so the names must stay in the order of its values. An unknown
  // name leaves `out` untouched.
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

namespace {

// px is the font size in screen pixels; the other values are in canvas units.
struct Metrics {
  int px = 1;
  float ascent = 0, height = 0, lineSkip = 0;
};

struct Piece {
  std::string text;
  TextStyle style;
  Metrics m;
  float width = 0;
};

enum class ItemKind { Word, Space, Newline };
struct Item {
  ItemKind kind;
  std::vector<Piece> pieces;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;
  float ascent = 0;
  float descent = 0;
  float lineSkip = 0;
};

class Measurer {
 public:
  Measurer(const std::string& family, float ppu)
      : family_(family.empty() ? FontLibrary::defaultFamily() : family), ppu_(ppu) {}

  Metrics For(const TextStyle& style) const {
    Metrics m;
    // Size 14 at scale 1.5 opens the font at 21 pixels. The floor of 1 keeps tiny sizes valid.
    m.px = std::max(1, static_cast<int>(std::lround(style.size * ppu_)));
    if (TTF_Font* f = FontLibrary::Get(family_, style.bold, m.px)) {
      m.ascent = static_cast<float>(TTF_FontAscent(f)) / ppu_;
      m.height = static_cast<float>(TTF_FontHeight(f)) / ppu_;
      m.lineSkip = static_cast<float>(TTF_FontLineSkip(f)) / ppu_;
    } else {
      // Without a font, lines still get a plausible height from the style's size, while Width
      // returns 0.
      m.ascent = style.size * 0.8f;
      m.height = m.lineSkip = style.size * 1.2f;
    }
    return m;
  }

  float Width(const std::string& text, const TextStyle& style, const Metrics& m) const {
    if (text.empty()) return 0;
    TTF_Font* f = FontLibrary::Get(family_, style.bold, m.px);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w) / ppu_;
  }

 private:
  std::string family_;
  float ppu_;
};

// A word is a list of pieces because a style may change inside it: "foo<b>bar</b>" gives one Word
// with two pieces, which wrapping then moves together.
std::vector<Item> Tokenize(const std::vector<StyledRun>& runs, const Measurer& measure) {
  std::vector<Item> items;
  auto add = [&](ItemKind kind, std::string text, const TextStyle& style) {
    Piece p{std::move(text), style, measure.For(style), 0};
    p.width = kind == ItemKind::Newline ? 0 : measure.Width(p.text, style, p.m);
    // Pieces of one word in different styles stay one unbreakable word.
    if (kind == ItemKind::Word && !items.empty() && items.back().kind == ItemKind::Word) {
      items.back().pieces.push_back(std::move(p));
    } else {
      items.push_back({kind, {std::move(p)}});
    }
  };
  for (const auto& run : runs) {
    const std::string& t = run.text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        // The newline carries its style so that an empty line can take its height from it.
        add(ItemKind::Newline, "", run.style);
        ++i;
      } else if (t[i] == ' ' || t[i] == '\t') {
        size_t j = i;
        while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
        // A tab counts as a single space.
        add(ItemKind::Space, std::string(j - i, ' '), run.style);
        i = j;
      } else {
        size_t j = i;
        while (j < t.size() && t[j] != '\n' && t[j] != ' ' && t[j] != '\t') ++j;
        add(ItemKind::Word, t.substr(i, j - i), run.style);
        i = j;
      }
    }
  }
  return items;
}

TextLayoutResult LayoutOnce(std::string_view text, const TextSettings& s, float baseSize,
                            const Rect& rect, float ppu) {
  TextStyle base;
  base.size = baseSize;
  base.bold = s.bold;
  Measurer measure(s.font, ppu);
  auto runs = ParseRichText(text, base, s.richText);
  auto items = Tokenize(runs, measure);

  std::vector<Line> lines;
  Line line;
  Metrics lastMetrics = measure.For(base);
  auto finish = [&]() {
    // An empty line has no pieces to take a height from, so it borrows the latest metrics. Since
    // finish also runs after the last item, empty text yields one line of the base style's height
    // and no runs.
    if (line.pieces.empty()) {
      line.ascent = lastMetrics.ascent;
      line.descent = lastMetrics.height - lastMetrics.ascent;
      line.lineSkip = lastMetrics.lineSkip;
    }
    lines.push_back(std::move(line));
    line = Line{};
  };
  auto place = [&](Piece p) {
    line.width += p.width;
    // Ascent and descent are maximised separately, because pieces of different sizes share one
    // baseline.
    line.ascent = std::max(line.ascent, p.m.ascent);
    line.descent = std::max(line.descent, p.m.height - p.m.ascent);
    line.lineSkip = std::max(line.lineSkip, p.m.lineSkip);
    lastMetrics = p.m;
    line.pieces.push_back(std::move(p));
  };
  // Spaces wait here until a word follows on the same line. Those before a break or at the end of
  // the text are dropped, so they do not shift centred or right-aligned lines; leading ones are
  // kept.
  std::vector<Piece> pendingSpaces;
  bool fits = true;
  for (auto& item : items) {
    switch (item.kind) {
      case ItemKind::Newline:
        pendingSpaces.clear();
        lastMetrics = item.pieces[0].m;
        finish();
        break;
      case ItemKind::Space:
        for (auto& p : item.pieces) pendingSpaces.push_back(std::move(p));
        break;
      case ItemKind::Word: {
        float w = 0, sw = 0;
        for (auto& p : item.pieces) w += p.width;
        for (auto& p : pendingSpaces) sw += p.width;
        // With width 100, a line of 60, a space of 5 and a word of 40 make 105, so the word starts
        // a new line. The check for pieces stops an overlong word from leaving an empty line
        // before it. The small margin absorbs float rounding.
        if (s.wrap && !line.pieces.empty() && line.width + sw + w > rect.width + 1e-3f) {
          finish();
        } else {
          for (auto& p : pendingSpaces) place(std::move(p));
        }
        pendingSpaces.clear();
        // Words are never split, so one wider than the rectangle marks the layout as not fitting,
        // which makes best fit try smaller.
        if (w > rect.width + 1e-3f) fits = false;
        for (auto& p : item.pieces) place(std::move(p));
        break;
      }
    }
  }
  finish();

  TextLayoutResult out;
  out.fontSize = baseSize;
  float total = 0;
  size_t kept = 0;
  for (auto& l : lines) {
    float h = l.lineSkip * s.lineSpacing;
    // Stops at the first line that overflows, so no later, smaller line can slip in after a gap.
    if (s.truncate && total + h > rect.height + 1e-3f) break;
    total += h;
    ++kept;
  }
  lines.resize(kept);
  float widest = 0;
  for (auto& l : lines) widest = std::max(widest, l.width);
  out.extent = {widest, total};
  if (total > rect.height + 1e-3f || (!s.wrap && widest > rect.width + 1e-3f)) fits = false;
  out.fits = fits;

  Vec2 frac = AlignmentFraction(s.alignment);
  // The slack is shared out by the vertical fraction: height 100, text 40 and fraction 0.5 put the
  // top 30 below the upper edge.
  float top = rect.yMax() - (rect.height - total) * (1 - frac.y);
  for (auto& l : lines) {
    float x = rect.x + (rect.width - l.width) * frac.x;
    float lineHeight = l.lineSkip * s.lineSpacing;
    // Centre the glyph box in the line's share of the height so that spacing pads both sides.
    float baseline = top - (lineHeight - (l.ascent + l.descent)) * 0.5f - l.ascent;
    for (size_t i = 0; i < l.pieces.size(); ++i) {
      Piece& p = l.pieces[i];
      // Neighbours of equal style become one run, drawn in one call. The i > 0 test keeps the
      // first piece of a line from joining the run of the line above.
      bool merge = !out.runs.empty() && i > 0 && out.runs.back().style == p.style;
      if (merge) {
        out.runs.back().text += p.text;
        out.runs.back().box.width += p.width;
      } else {
        LaidRun r;
        r.text = p.text;
        r.style = p.style;
        r.pixelSize = p.m.px;
        // y is the box's lower edge: baseline 50, ascent 12 and height 16 give 46, with the top at
        // 62.
        r.box = {x, baseline + p.m.ascent - p.m.height, p.width, p.m.height};
        out.runs.push_back(std::move(r));
      }
      x += p.width;
    }
    top -= lineHeight;
  }
  return out;
}

}  // namespace

namespace {

// Where the overflow at `size` says the text would fit: a line's width grows with the size, and
// so does a wrapped text's area (lines times their height), with the square of it.
int EstimateFit(const TextLayoutResult& at, int size, const TextSettings& s, const Rect& rect) {
  const float w = at.extent.x > rect.width && at.extent.x > 0 ? rect.width / at.extent.x : 1;
  const float h = at.extent.y > rect.height && at.extent.y > 0 ? rect.height / at.extent.y : 1;
  // At size 40, text four times too high gives 20 when wrapped (the root of 0.25 is 0.5) but 10
  // when not.
  const float ratio = std::min(w, s.wrap ? std::sqrt(h) : h);
  return static_cast<int>(std::floor(static_cast<float>(size) * ratio));
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect,
                            float pixelsPerUnit) {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  if (!settings.bestFit) return LayoutOnce(text, settings, settings.fontSize, rect, ppu);
  // Keeps 1 <= lo <= hi. If minSize exceeds maxSize, both ends become maxSize.
  int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
  int hi = std::max(lo, settings.maxSize);
  auto at = [&](int size) {
    return LayoutOnce(text, settings, static_cast<float>(size), rect, ppu);
  };
  // Each size measured is a font opened and its glyphs loaded, so the search asks few: the
  // largest first (most labels fit it), then where the overflow points, then one above that.
  TextLayoutResult top = at(hi);
  if (top.fits || lo == hi) return top;
  --hi;
  // hi was just lowered past the size that failed, hence hi + 1 as the size measured.
  const int guess = std::clamp(EstimateFit(top, hi + 1, settings, rect), lo, hi);
  TextLayoutResult best = at(guess);
  if (best.fits) {
    lo = guess;
    if (lo < hi) {
      TextLayoutResult above = at(lo + 1);
      // Relies on fit being monotonic: if one size up fails, larger ones are taken to fail too.
      if (!above.fits) return best;
      lo = lo + 1;
      best = std::move(above);
    }
  } else {
    if (guess == lo) return best;  // not even the smallest fits
    hi = guess - 1;
    TextLayoutResult smallest = at(lo);
    if (!smallest.fits) return smallest;
    best = std::move(smallest);
  }
  // On entry and after each step, best is the layout at lo and fits, and sizes above hi are ruled
  // out.
  while (lo < hi) {
    // Rounds up so the range shrinks: with lo 10 and hi 11, rounding down would test 10 forever.
    int mid = (lo + hi + 1) / 2;
    TextLayoutResult r = at(mid);
    if (r.fits) {
      lo = mid;
      best = std::move(r);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine::ui
