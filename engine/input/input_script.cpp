/*
 * Turns JSON lines into a time-ordered list of input events and feeds them into Input as their
 * time comes. Load reads a file and hands its text to Parse, which checks each line through
 * ReadEvent and gives up at the first bad one. InjectDue then walks the sorted list with a cursor
 * that only moves forward, so an event is injected at most once. A tap that finds no widget sets
 * the error text, and from then on nothing more is injected.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "engine/core/json.h"
#include "engine/core/time.h"

namespace engine {

namespace {

constexpr int kMaxFinger = 9;
constexpr double kMaxCoordinate = 1e6;
// Keeps the time in microseconds far inside int64_t: 1e7 seconds is 1e13 microseconds.
constexpr double kMaxSeconds = 1e7;
constexpr uintmax_t kMaxFileBytes = 64u * 1024 * 1024;

struct KeyName {
  std::string_view name;
  Key key;
};
// Names are in lower case because ReadEvent lowers the script's name before it searches here. Two
// names may share a key, as back and escape do.
constexpr KeyName kKeys[] = {
    {"back", Key::Back},   {"escape", Key::Back},   {"p", Key::P},
    {"space", Key::Space}, {"return", Key::Return}, {"enter", Key::Return},
    {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},
    {"down", Key::Down},   {"f1", Key::F1},         {"backspace", Key::Backspace}};

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes,
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsBlank(std::string_view s) {
  // all_of is true for an empty range, so an empty line counts as blank too.
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool FiniteNumber(const json::Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out);
}

// Reads one line's event; an error text when it is not one.
std::string ReadEvent(const json::Json& j, InputScriptEvent& e) {
  if (!j.is_object()) return "not a JSON object";
  // Unknown fields are refused, so a misspelt "fingr" is reported and not silently ignored.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k != "t" && k != "touch" && k != "key" && k != "tap" && k != "x" && k != "y" &&
        k != "finger" && k != "down" && k != "text")
      return "unknown field \"" + k + "\"";
  }
  double t = 0;
  if (!j.contains("t")) return "missing \"t\" (seconds since start)";
  if (!FiniteNumber(j["t"], t) || t < 0 || t > kMaxSeconds)
    return "\"t\" must be a number of seconds >= 0";
  e.timeUs = SecondsToUs(t);
  bool touch = j.contains("touch"), key = j.contains("key"), text = j.contains("text"),
       tap = j.contains("tap");
  // The bools add up as 0 or 1: a line with both "touch" and "key" gives 2 and is refused, as is
  // one with none.
  if (touch + key + text + tap != 1) return "needs one of \"touch\", \"key\", \"text\" or \"tap\"";
  e.finger = 0;
  // A finger on a key or text event is passed over here and refused by that kind's own check
  // further down.
  if (j.contains("finger") && (touch || tap)) {
    const auto& f = j["finger"];
    // The integer test comes first, so a fraction such as 1.5 is refused before get<int64_t> could
    // cut it to 1.
    if (!f.is_number_integer() || f.get<int64_t>() < 0 || f.get<int64_t>() > kMaxFinger)
      return "\"finger\" must be a whole number from 0 to 9";
    e.finger = static_cast<int>(f.get<int64_t>());
  }
  if (tap) {
    if (j.contains("down") || j.contains("x") || j.contains("y"))
      return "a tap names its widget by path; \"x\", \"y\" and \"down\" do not belong to it";
    const auto& path = j["tap"];
    if (!path.is_string() || path.get<std::string>().empty())
      return "\"tap\" must be a widget's path, such as \"HomeMenuV2/.../ButtonPlay\"";
    e.kind = InputScriptEvent::Kind::Tap;
    e.path = path.get<std::string>();
    return "";
  }
  if (text) {
    // One size check covers every stray field, since both "t" and "text" are known to be present
    // by now.
    if (j.size() != 2) return "a text event has only \"t\" and \"text\"";
    if (!j["text"].is_string()) return "\"text\" must be a string";
    e.kind = InputScriptEvent::Kind::Text;
    e.text = j["text"].get<std::string>();
    return "";
  }
  if (touch) {
    if (j.contains("down")) return "\"down\" belongs to key events";
    const auto& phase = j["touch"];
    std::string p = phase.is_string() ? phase.get<std::string>() : "";
    if (p == "down") {
      e.kind = InputScriptEvent::Kind::TouchDown;
    } else if (p == "move") {
      e.kind = InputScriptEvent::Kind::TouchMove;
    } else if (p == "up") {
      e.kind = InputScriptEvent::Kind::TouchUp;
    } else {
      return "\"touch\" must be \"down\", \"move\" or \"up\"";
    }
    double x = 0, y = 0;
    if (!j.contains("x") || !j.contains("y") || !FiniteNumber(j["x"], x) ||
        !FiniteNumber(j["y"], y))
      return "a touch needs numbers \"x\" and \"y\" (window pixels)";
    if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
      return "\"x\" or \"y\" is out of range";
    e.windowPos = {static_cast<float>(x), static_cast<float>(y)};
    return "";
  }
  if (j.contains("x") || j.contains("y") || j.contains("finger"))
    return "\"x\", \"y\" and \"finger\" belong to touch events";
  const auto& name = j["key"];
  std::string n = name.is_string() ? Lower(name.get<std::string>()) : "";
  auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                            [&](const KeyName& k) { return k.name == n; });
  // Dump writes the value as JSON, so a name that is not a string, such as 5, can still be shown
  // in the message.
  if (found == std::end(kKeys))
    return "unknown key " + json::Dump(name) +
           " (back, p, space, return, left, right, up, down, f1, backspace)";
  e.kind = InputScriptEvent::Kind::Key;
  e.key = found->key;
  // Without "down" the key is pressed: down, and up a frame later.
  if (!j.contains("down")) {
    e.kind = InputScriptEvent::Kind::KeyPress;
    return "";
  }
  if (!j["down"].is_boolean()) return "\"down\" must be true or false";
  e.down = j["down"].get<bool>();
  return "";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
  InputScript script;
  int lineNo = 0;
  size_t pos = 0;
  // With <= the text after the last newline gets its turn even when it is empty: "a\n" has size 2,
  // so the second pass starts at pos 2, finds a blank line and sets pos to 3, which ends the loop.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Counted before blank lines are skipped, so the numbers in errors match the file's own lines.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (IsBlank(line)) continue;
    std::string parseError;
    auto j = json::Parse(line, &parseError);
    InputScriptEvent e;
    e.line = lineNo;
    std::string problem = j ? ReadEvent(*j, e) : "not valid JSON";
    if (!problem.empty()) {
      if (error) *error = "line " + std::to_string(lineNo) + ": " + problem;
      return std::nullopt;
    }
    script.events_.push_back(e);
  }
  // The sort must be stable: a touch's down and up with the same "t" could otherwise change
  // places.
  std::stable_sort(
      script.events_.begin(), script.events_.end(),
      [](const InputScriptEvent& a, const InputScriptEvent& b) { return a.timeUs < b.timeUs; });
  return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file,
                                             std::string* error) {
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  // The ec from file_size is tested first, before is_regular_file overwrites it; size means
  // something only while that ec is clear.
  if (ec || !in || !std::filesystem::is_regular_file(file, ec)) {
    if (error) *error = "input script " + file.string() + ": cannot be read";
    return std::nullopt;
  }
  if (size > kMaxFileBytes) {
    if (error) *error = "input script " + file.string() + ": too large";
    return std::nullopt;
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // Cut to what was really read, so a file that shrank after its size was taken leaves no zero
  // bytes at the end.
  text.resize(static_cast<size_t>(in.gcount()));
  std::string why;
  auto script = Parse(text, &why);
  if (!script && error) *error = "input script " + file.string() + ": " + why;
  return script;
}

int InputScript::InjectDue(int64_t realUs, const WidgetLocator& locate) {
  int n = 0;
  // The list is sorted, so the loop can stop at the first event still to come. After a long frame
  // several events may be due, and they go in on this one call in order.
  while (!failed() && next_ < events_.size() && events_[next_].timeUs <= realUs) {
    // The cursor moves before the event is handled, so a failing tap counts as used up: if it was
    // the last event, finished() and failed() are both true.
    const InputScriptEvent& e = events_[next_++];
    switch (e.kind) {
      case InputScriptEvent::Kind::Tap: {
        // Calling an empty std::function would throw, so a missing locator is treated as a widget
        // not found.
        std::optional<Vec2> at = locate ? locate(e.path) : std::nullopt;
        if (!at) {
          error_ = "line " + std::to_string(e.line) + ": no widget shown at \"" + e.path + "\"";
          // The count leaves out the failed tap but keeps the events injected before it on this
          // call.
          return n;
        }
        // The up waits for the next frame's poll, so the tap is a press and a release.
        Input::InjectTouchDown(e.finger, *at);
        Input::InjectTouchUp(e.finger, *at);
        break;
      }
      case InputScriptEvent::Kind::TouchDown:
        Input::InjectTouchDown(e.finger, e.windowPos);
        break;
      case InputScriptEvent::Kind::TouchMove:
        Input::InjectTouchMove(e.finger, e.windowPos);
        break;
      case InputScriptEvent::Kind::TouchUp:
        Input::InjectTouchUp(e.finger, e.windowPos);
        break;
      case InputScriptEvent::Kind::Key:
        Input::InjectKey(e.key, e.down);
        break;
      case InputScriptEvent::Kind::KeyPress:
        Input::InjectKey(e.key, true);
        Input::InjectKey(e.key, false);
        break;
      case InputScriptEvent::Kind::Text:
        Input::InjectText(e.text);
        break;
    }
    ++n;
  }
  return n;
}

}  // namespace engine
