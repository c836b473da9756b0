#include "engine/ui/font_library.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace engine::ui {

namespace {
struct State {
  std::filesystem::path dir = "/usr/share/fonts/truetype/dejavu";
  // Each font file's bytes, read once: FreeType reads a face opened from a file in small
  // seeks and reads, which made a label's first size cost a millisecond.
  std::map<std::filesystem::path, std::vector<char>> files;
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
  auto it = S().files.find(file);
  if (it == S().files.end()) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    // One read of the whole file: a character at a time cost the first label ~5 ms.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes(static_cast<size_t>(size));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return nullptr;
    it = S().files.emplace(file, std::move(bytes)).first;
  }
  // The fonts read the bytes as long as they are open; the bytes stay until Clear closes them.
  SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
  return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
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
  S().files.clear();
}

}  // namespace engine::ui
