// Fonts for labels, opened with SDL_ttf from the font folder (a setting; the system's DejaVu
// fonts by default) and kept open per family, weight and pixel size.
#pragma once

#include <filesystem>
#include <string>

struct _TTF_Font;

namespace engine::ui {

class FontLibrary {
 public:
  static void SetFontDirectory(const std::filesystem::path& dir);
  static const std::filesystem::path& fontDirectory();
  static const std::string& defaultFamily();  // "DejaVuSans"

  // The font "<family>.ttf" (bold: "<family>-Bold.ttf", else the regular one made bold) at a
  // pixel size; null when it cannot be opened (logged once per file).
  static _TTF_Font* Get(const std::string& family, bool bold, int pixelSize);
  // Closes every open font (tests that change the folder, shutdown).
  static void Clear();
};

}  // namespace engine::ui
