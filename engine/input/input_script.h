// A script of timed input events (the --input-script file): JSON lines such as
//   {"t": 5.0, "touch": "down", "x": 540, "y": 1200}      then "move" and "up"; "finger" (0..9)
//   {"t": 7.5, "key": "back", "down": true}               without "down": pressed and let go
//   {"t": 8.0, "text": "12"}                              typed into the focused text field
//   {"t": 9.0, "tap": "HomeMenuV2/.../Card_Draw1/ButtonPlayNow"}   a tap on a widget by path
// t is seconds of real time since start, x and y window pixels (origin top-left). A tap by
// path (engine/ui/widget_path.h) goes down at the centre of the widget as it is on screen at
// that moment and up a frame later; a path that names nothing shown stops the script with an
// error naming its line. Blank lines are skipped; anything else that is not such an event is
// an error naming its line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

struct InputScriptEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Key, KeyPress, Text, Tap };
  int64_t timeUs = 0;
  Kind kind = Kind::TouchDown;
  int finger = 0;
  Vec2 windowPos;
  Key key = Key::Other;
  bool down = false;
  std::string text;
  std::string path;  // of the widget a tap is on
  int line = 0;
};

// Where the shown widget at a path is on the screen now (window pixels, origin top-left), or
// none.
using WidgetLocator = std::function<std::optional<Vec2>(std::string_view path)>;

class InputScript {
 public:
  InputScript() = default;
  // nullopt on the first bad line, with "line N: reason" in `error`.
  static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
  // Reads and parses a file; the error names the file and line.
  static std::optional<InputScript> Load(const std::filesystem::path& file,
                                         std::string* error = nullptr);

  // In time order (events of the same time keep their order in the file).
  const std::vector<InputScriptEvent>& events() const { return events_; }
  // Injects every event whose time has come by `realUs`; the number injected. A tap whose
  // widget `locate` does not find (or a tap without a locator) stops the script: failed().
  int InjectDue(int64_t realUs, const WidgetLocator& locate = nullptr);
  bool finished() const { return next_ >= events_.size(); }
  bool failed() const { return !error_.empty(); }
  // "line N: ..." of the event that stopped the script.
  const std::string& error() const { return error_; }

 private:
  std::vector<InputScriptEvent> events_;
  size_t next_ = 0;
  std::string error_;
};

}  // namespace engine
