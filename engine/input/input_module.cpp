#include "engine/input/input_module.h"

#include "engine/input/input.h"

namespace engine {

InputModule::InputModule(std::optional<InputScript> script) : script_(std::move(script)) {
  Input::Reset();
}

void InputModule::PollInput() {
  // The script's clock is the real time of the frames so far, so a headless run replays it on
  // the same frames every time.
  if (script_) script_->InjectDue(App::Current().time().realUs);
  Input::Poll();
}

void InputModule::Shutdown() { Input::Reset(); }

}  // namespace engine
