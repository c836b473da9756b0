// Test-only stand-ins for the input, resources, platform and localisation modules that other
// branches are writing; this file goes once those land on main.
#include <fstream>
#include <map>
#include <sstream>

#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
struct InputState {
  std::vector<Touch> touches;
  struct Pending {
    int finger;
    int kind;  // 0 down, 1 move, 2 up
    Vec2 pos;
  };
  std::vector<Pending> pending;
  std::map<Key, bool> held, down, up;
  std::map<Key, bool> pendingKeys;
  int w = 540, h = 960;
};
InputState& IS() {
  static InputState s;
  return s;
}
PlatformConfig& PC() {
  static PlatformConfig c;
  return c;
}
}  // namespace

const std::vector<Touch>& Input::touches() { return IS().touches; }
int Input::touchCount() { return static_cast<int>(IS().touches.size()); }
Touch Input::GetTouch(int index) { return IS().touches.at(static_cast<size_t>(index)); }
bool Input::GetKey(Key k) { return IS().held[k]; }
bool Input::GetKeyDown(Key k) { return IS().down[k]; }
bool Input::GetKeyUp(Key k) { return IS().up[k]; }
void Input::InjectTouchDown(int f, Vec2 p) { IS().pending.push_back({f, 0, p}); }
void Input::InjectTouchMove(int f, Vec2 p) { IS().pending.push_back({f, 1, p}); }
void Input::InjectTouchUp(int f, Vec2 p) { IS().pending.push_back({f, 2, p}); }
void Input::InjectKey(Key k, bool d) { IS().pendingKeys[k] = d; }
void Input::SetScreenSize(int w, int h) {
  IS().w = w;
  IS().h = h;
}
int Input::screenWidth() { return IS().w; }
int Input::screenHeight() { return IS().h; }
void Input::Poll() {
  auto& s = IS();
  std::vector<Touch> next;
  for (auto& t : s.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      Touch c = t;
      c.phase = TouchPhase::Stationary;
      c.deltaPosition = {};
      next.push_back(c);
    }
  for (auto& e : s.pending) {
    Vec2 screen{e.pos.x, static_cast<float>(s.h) - e.pos.y};
    auto it = std::find_if(next.begin(), next.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    if (e.kind == 0 && it == next.end()) {
      next.push_back({e.finger, screen, {}, TouchPhase::Began});
    } else if (it != next.end()) {
      it->deltaPosition = screen - it->position;
      it->position = screen;
      if (e.kind == 2) {
        it->phase = TouchPhase::Ended;
      } else if (it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
      }
    }
  }
  s.pending.clear();
  s.down.clear();
  s.up.clear();
  for (auto& [k, d] : s.pendingKeys) {
    if (d && !s.held[k]) s.down[k] = true;
    if (!d && s.held[k]) s.up[k] = true;
    s.held[k] = d;
  }
  s.pendingKeys.clear();
  s.touches = std::move(next);
}
void Input::Reset() { IS() = InputState{}; }

void Platform::Configure(const PlatformConfig& c) { PC() = c; }
const PlatformConfig& Platform::config() { return PC(); }
std::filesystem::path Platform::AssetsFolder() { return PC().assetsDir; }

bool Resources::IsValidPath(std::string_view path) {
  return !path.empty() && path.find("..") == std::string_view::npos && path.front() != '/';
}
std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::vector<std::string> exts) {
  if (!IsValidPath(path)) return std::nullopt;
  if (exts.empty()) exts = {".json", ".svg", ".png", ".wav", ".ogg"};
  for (auto& e : exts) {
    auto p = Platform::AssetsFolder() / (std::string(path) + e);
    if (std::filesystem::exists(p)) return p;
  }
  return std::nullopt;
}
std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view ext) {
  auto p = Resolve(path, {std::string(ext)});
  if (!p) return std::nullopt;
  std::ifstream f(*p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
std::optional<json::Json> Resources::LoadJson(std::string_view path) {
  auto t = LoadText(path);
  if (!t) return std::nullopt;
  auto j = json::Json::parse(*t, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool Localization::HasTerm(std::string_view term) { return term == "Hello"; }
std::string Localization::Get(std::string_view term) { return term == "Hello" ? "Hello!" : std::string(term); }
std::string Localization::Get(std::string_view term, const std::map<std::string, std::string>& params) {
  std::string s = Get(term);
  for (auto& [k, v] : params) {
    std::string key = "{" + k + "}";
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, key.size(), v);
  }
  return s;
}
const std::string& Localization::CurrentLanguage() {
  static const std::string en = "en";
  return en;
}

}  // namespace engine
