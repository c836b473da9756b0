#include <memory>

#include "engine/render/render_module.h"
#include "engine/render/sdl_input_feed.h"

namespace engine {

RenderModule* AddRenderModules(App& app, const RenderOptions& options) {
  auto* render = app.AddModule(std::make_unique<RenderModule>(options));
  auto feed = std::make_shared<SdlInputFeed>(render->window());
  render->SetEventHandler([feed](const SDL_Event& e) { feed->Handle(e); });
  return render;
}

void AddWindowEventPump(App& app) {
  if (!app.GetModule<WindowEventPump>()) app.AddModule(std::make_unique<WindowEventPump>());
}

}  // namespace engine
