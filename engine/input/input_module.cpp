#include "engine/input/input_module.h"

#include <spdlog/spdlog.h>

#include "engine/input/input.h"

namespace engine {

InputModule::InputModule(std::optional<InputScript> script) : script_(std::move(script)) {
  Input::Reset();
}

void InputModule::PollInput() {
  // The script's clock is the real time of the frames so far, so a headless run replays it on
  // the same frames every time.
  if (script_) {
    script_->InjectDue(App::Current().time().realUs, locate_);
    if (script_->failed() && !reported_) {
      reported_ = true;
      spdlog::error("input script {}", script_->error());
      App::Current().RequestQuit();
    }
  }
  Input::Poll();
}

void InputModule::Shutdown() { Input::Reset(); }

}  // namespace engine
