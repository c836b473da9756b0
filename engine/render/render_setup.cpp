#include <SDL2/SDL_keyboard.h>

#include <memory>

#include "engine/input/input.h"

#include "engine/render/render_module.h"
#include "engine/render/sdl_input_feed.h"

namespace engine {

RenderModule* AddRenderModules(App& app, const RenderOptions& options) {
  auto* render = app.AddModule(std::make_unique<RenderModule>(options));
  auto feed = std::make_shared<SdlInputFeed>(render->window());
  render->SetEventHandler([feed](const SDL_Event& e) { feed->Handle(e); });
  // SDL's text events (and a screen keyboard) run only while a text field has the focus.
  Input::SetTextInputListener([](bool active) {
    if (active)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  });
  return render;
}

void AddWindowEventPump(App& app) {
  if (!app.GetModule<WindowEventPump>()) app.AddModule(std::make_unique<WindowEventPump>());
}

}  // namespace engine
