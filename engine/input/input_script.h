// A script of timed input events (the --input-script file): JSON lines such as
//   {"t": 5.0, "touch": "down", "x": 540, "y": 1200}      then "move" and "up"; "finger" (0..9)
//   {"t": 7.5, "key": "back", "down": true}               without "down": pressed and let go
//   {"t": 8.0, "text": "12"}                              typed into the focused text field
// t is seconds of real time since start, x and y window pixels (origin top-left). Blank lines
// are skipped; anything else that is not such an event is an error naming its line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

struct InputScriptEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Key, KeyPress, Text };
  int64_t timeUs = 0;
  Kind kind = Kind::TouchDown;
  int finger = 0;
  Vec2 windowPos;
  Key key = Key::Other;
  bool down = false;
  std::string text;
  int line = 0;
};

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
  // Injects every event whose time has come by `realUs`; the number injected.
  int InjectDue(int64_t realUs);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<InputScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace engine
