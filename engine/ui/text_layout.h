// Lays out a label's text: rich-text runs broken into lines (at spaces, and at line breaks),
// aligned in the label's rectangle, shrunk to fit when best fit is on. Positions are in the
// label's local space; fonts are measured at the pixel size they are drawn at.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

struct TextSettings {
  std::string font;  // family; empty for the default
  float fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines to the rectangle's width
  bool truncate = false;  // drop lines that do not fit the rectangle's height
  float lineSpacing = 1;
  bool richText = true;
  bool bestFit = false;  // the largest size from minSize to maxSize that fits
  int minSize = 10;
  int maxSize = 40;
};

struct LaidRun {
  std::string text;
  TextStyle style;
  Rect box;  // local space; runs of one line share a baseline
  int pixelSize = 0;
};

struct TextLayoutResult {
  std::vector<LaidRun> runs;
  Vec2 extent;         // width of the widest line, total height
  float fontSize = 0;  // the base size used (after best fit)
  bool fits = true;
};

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect,
                            float pixelsPerUnit);

}  // namespace engine::ui
