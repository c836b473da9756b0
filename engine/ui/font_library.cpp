#include "engine/ui/font_library.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace engine::ui {

namespace {
struct State {
  std::filesystem::path dir = "/usr/share/fonts/truetype/dejavu";
  struct Open {
    TTF_Font* font;
    uint64_t lastUse;
  };
  // Each open size holds its own copy of the face, so only the recently used ones stay open.
  std::map<std::tuple<std::string, bool, int>, Open> open;
  uint64_t clock = 0;
  std::set<std::string> reported;
  ~State() {
    for (auto& [key, entry] : open) TTF_CloseFont(entry.font);
  }
};
State& S() {
  static State s;
  return s;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    static bool logged = false;
    if (!logged) spdlog::error("fonts: SDL_ttf could not start: {}", TTF_GetError());
    logged = true;
    return false;
  }
  return true;
}

TTF_Font* OpenFile(const std::filesystem::path& file, int px) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return nullptr;
  return TTF_OpenFont(file.string().c_str(), px);
}
}  // namespace

void FontLibrary::SetFontDirectory(const std::filesystem::path& dir) {
  Clear();
  S().dir = dir;
  S().reported.clear();
}

const std::filesystem::path& FontLibrary::fontDirectory() { return S().dir; }

const std::string& FontLibrary::defaultFamily() {
  static const std::string kFamily = "DejaVuSans";
  return kFamily;
}

_TTF_Font* FontLibrary::Get(const std::string& family, bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1000);
  auto key = std::make_tuple(family, bold, pixelSize);
  auto& s = S();
  if (auto it = s.open.find(key); it != s.open.end()) {
    it->second.lastUse = ++s.clock;
    return it->second.font;
  }
  if (!EnsureTtf()) return nullptr;
  TTF_Font* font = nullptr;
  if (bold) font = OpenFile(s.dir / (family + "-Bold.ttf"), pixelSize);
  if (!font) {
    font = OpenFile(s.dir / (family + ".ttf"), pixelSize);
    if (font && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  if (!font) {
    std::string name = (s.dir / (family + ".ttf")).string();
    if (s.reported.insert(name).second) spdlog::error("fonts: cannot open '{}'", name);
    return nullptr;
  }
  constexpr size_t kMaxOpen = 24;
  if (s.open.size() >= kMaxOpen) {
    auto oldest = std::min_element(s.open.begin(), s.open.end(), [](auto& a, auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    s.open.erase(oldest);
  }
  s.open[key] = {font, ++s.clock};
  return font;
}

void FontLibrary::Clear() {
  for (auto& [key, entry] : S().open) TTF_CloseFont(entry.font);
  S().open.clear();
}

}  // namespace engine::ui
