#include "engine/platform/notice.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine {

namespace {
std::mutex gMutex;
Notice::Presenter gPresenter;
}  // namespace

void Notice::Show(const std::string& title, const std::string& text) {
  spdlog::error("{}: {}", title, text);
  Presenter presenter;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    presenter = gPresenter;
  }
  if (presenter) presenter(title, text);
}

void Notice::SetPresenter(Presenter presenter) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPresenter = std::move(presenter);
}

bool Notice::ShowMessageBox(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0)
    return true;
  spdlog::warn("no message box could be shown: {}", SDL_GetError());
  return false;
}

}  // namespace engine
