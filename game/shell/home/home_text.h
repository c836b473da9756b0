// Labels of the home screen that show a localisation term.
#pragma once

#include <string>

namespace engine::ui {
class Text;
}

namespace home {

// Makes `text` show `term` (adding the term component when the label has none); nothing for
// no label.
void SetTerm(engine::ui::Text* text, const std::string& term);

}  // namespace home
