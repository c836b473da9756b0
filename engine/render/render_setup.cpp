#include <memory>

#include "engine/audio/audio_module.h"
#include "engine/input/input.h"
#include "engine/render/render_module.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_input_feed.h"

namespace engine {

RenderModule* AddRenderModules(App& app, const RenderOptions& options) {
  auto* render = app.AddModule(std::make_unique<RenderModule>(options));
  auto feed = std::make_shared<SdlInputFeed>(render->window());
  render->SetEventHandler([feed](const SDL_Event& e) { feed->Handle(e); });
  Input::SetScreenSize(Screen::width(), Screen::height());
  AudioOptions audio;
  audio.silent = render->headless();
  app.AddModule(std::make_unique<AudioModule>(audio));
  return render;
}

}  // namespace engine
