// A drop-down list (the tester panel's chapter chooser). A tap opens a list of the options
// below it, drawn over the rest of its canvas; a tap on an option chooses it and raises
// onValueChanged, a tap anywhere else closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Text;

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  int value() const { return value_; }
  // Chooses an option (clamped to the list) and raises onValueChanged when it changed.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  // The text of the chosen option; empty with no options.
  std::string selectedText() const;
  Text* captionText() const { return captionText_.get(); }
  void SetCaptionText(Text* t) { captionText_ = t; }
  // Rows shown at once before the list scrolls.
  int visibleRows = 6;

  UiEvent<int> onValueChanged;

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The open list's object ("Dropdown List"), for tests and screens that style it.
  GameObject* listObject() const { return list_.get(); }

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshShownValue();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine::ui
