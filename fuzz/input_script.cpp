// The --input-script reader: any text is a script or one clear error naming its line, and a
// script's events reach the input of a running app in time order, whatever they say.
#include <cmath>
#include <limits>

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string_view text = fuzz::Text(data, size);
  std::string error;
  auto script = engine::InputScript::Parse(text, &error);
  if (!script) {
    if (error.rfind("line ", 0) != 0) fuzz::Fail("a refused script names no line", error);
    return 0;
  }
  if (!error.empty()) fuzz::Fail("an accepted script reports an error", error);
  int64_t last = 0;
  for (const auto& e : script->events()) {
    if (e.timeUs < last) fuzz::Fail("events are out of time order");
    last = e.timeUs;
    if (e.finger < 0 || e.finger > 9) fuzz::Fail("a finger outside 0..9 was accepted");
    if (!std::isfinite(e.windowPos.x) || !std::isfinite(e.windowPos.y))
      fuzz::Fail("a touch at a point that is not finite was accepted");
  }
  engine::App& app = fuzz::App();
  script->InjectDue(std::numeric_limits<int64_t>::max());
  if (!script->finished()) fuzz::Fail("events were left after the last time");
  app.Step();
  app.Step();
  // Each input starts from no touch and no key held.
  engine::Input::Reset();
  return 0;
}
