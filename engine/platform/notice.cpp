/*
 * Logs a message for the player and passes it to a replaceable presenter; the message box is one
 * such presenter and wraps its text first.
 */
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
    // Copied under the lock but called outside it, so a presenter may itself call Show or
    // SetPresenter without deadlock.
    std::lock_guard<std::mutex> lock(gMutex);
    presenter = gPresenter;
  }
  if (presenter) presenter(title, text);
}

void Notice::SetPresenter(Presenter presenter) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPresenter = std::move(presenter);
}

// Breaks while copying, when a character would overflow the full line. With width 5, "abc def"
// becomes "abc", "def": the space turns into the break. "ab/cdef" becomes "ab/", "cdef": the slash
// stays and a break is inserted. Width counts bytes.
std::string Notice::Wrap(const std::string& text, size_t width) {
  std::string out;
  size_t lineStart = 0;                  // in `out`
  size_t lastBreak = std::string::npos;  // where the line may end: after a space or a '/'
  for (char c : text) {
    if (c == '\n') {
      out += c;
      lineStart = out.size();
      lastBreak = std::string::npos;
      continue;
    }
    if (out.size() - lineStart == width) {
      if (c == ' ') {
        out += '\n';  // the space itself ends the line
        lineStart = out.size();
        lastBreak = std::string::npos;
        continue;
      }
      size_t cut = lastBreak != std::string::npos ? lastBreak : out.size();
      if (out[cut - 1] == ' ') {
        out[cut - 1] = '\n';
      } else {
        out.insert(cut, 1, '\n');
        ++cut;
      }
      lineStart = cut;
      lastBreak = std::string::npos;
    }
    out += c;
    if (c == ' ' || c == '/') lastBreak = out.size();
  }
  return out;
}

bool Notice::ShowMessageBox(const std::string& title, const std::string& text) {
  const std::string wrapped = Wrap(text, 64);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) == 0)
    return true;
  spdlog::warn("no message box could be shown: {}", SDL_GetError());
  return false;
}

}  // namespace engine
