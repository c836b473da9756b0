// What the player must be told, such as that progress cannot be saved: logged as an error,
// and in a window run shown in a message box as well (a headless run only logs). Callers say
// each thing once.
//
//   engine::Notice::Show("Progress is not saved", "The folder ... is read-only.");
#pragma once

#include <functional>
#include <string>

namespace engine {

class Notice {
 public:
  using Presenter = std::function<void(const std::string& title, const std::string& text)>;

  // Logs `text` as an error, then hands it to the presenter, if one is installed. Main thread.
  static void Show(const std::string& title, const std::string& text);
  // A window run installs ShowMessageBox; tests install a recorder; nullptr: log only.
  static void SetPresenter(Presenter presenter);
  // A modal message box with an OK button, the text wrapped to its width; works before the
  // window exists. False when the system cannot show one.
  static bool ShowMessageBox(const std::string& title, const std::string& text);
  // `text` broken into lines of at most `width` characters: at spaces, else after a '/', else
  // anywhere; line breaks already there are kept.
  static std::string Wrap(const std::string& text, size_t width);
};

}  // namespace engine
