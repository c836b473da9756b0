// The input's turn in the frame loop: injects what an input script has due, then applies every
// injected event (Input::Poll). Added first, so the frame sees this frame's input. A script
// that stops on an error (a tap on a widget that is not shown) logs it and asks the app to
// quit; the run then ends with a failure.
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
  // Finds the widgets that taps by path go to (the UI sets it).
  void SetWidgetLocator(WidgetLocator locate) { locate_ = std::move(locate); }
  bool scriptFailed() const { return script_ && script_->failed(); }

 private:
  std::optional<InputScript> script_;
  WidgetLocator locate_;
  bool reported_ = false;
};

}  // namespace engine
