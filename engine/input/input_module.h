// The input's turn in the frame loop: injects what an input script has due, then applies every
// injected event (Input::Poll). Added first, so the frame sees this frame's input.
#pragma once

#include <optional>

#include "engine/core/app.h"
#include "engine/input/input_script.h"

namespace engine {

class InputModule : public AppModule {
 public:
  explicit InputModule(std::optional<InputScript> script = std::nullopt);
  void PollInput() override;
  void Shutdown() override;
  const InputScript* script() const { return script_ ? &*script_ : nullptr; }

 private:
  std::optional<InputScript> script_;
};

}  // namespace engine
