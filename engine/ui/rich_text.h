// The rich-text subset that labels understand:
//   <color=#rrggbb> <color=#rrggbbaa> <color=red> ... </color>
//   <size=40> ... </size>      (canvas units)
//   <b> ... </b>
//   <link="id"> ... </link>    (a tap on it reports the id)
// Tags nest. An unknown or unfinished tag is shown as it is written, as is a closing tag that
// closes nothing open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextStyle {
  Color color = Color::White();
  bool colorSet = false;  // a <color> tag chose the colour (else the label's colour applies)
  float size = 14;
  bool bold = false;
  std::string link;
  bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
  std::string text;
  TextStyle style;
};

// Splits `text` into runs of one style. With `richText` false the text is one run as written.
std::vector<StyledRun> ParseRichText(std::string_view text, const TextStyle& base,
                                     bool richText = true);

// Named colours of the <color> tag.
bool NamedColor(std::string_view name, Color& out);

}  // namespace engine::ui
