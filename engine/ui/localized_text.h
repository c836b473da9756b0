// Shows a localisation term in the label on the same object, with named parameters
// ("{LEVEL}"), and follows language changes.
#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace engine::ui {

class LocalizedText : public Behaviour {
 public:
  const std::string& term() const { return term_; }
  void SetTerm(std::string term);
  void SetParameter(const std::string& name, std::string value);
  bool upperCase() const { return upperCase_; }
  void SetUpperCase(bool v);
  // Writes the translation into the label now.
  void Refresh();

  void OnEnable() override { Refresh(); }
  void LateUpdate() override;

 private:
  std::string term_;
  std::map<std::string, std::string> params_;
  bool upperCase_ = false;
  std::string shownLanguage_;
  bool dirty_ = true;
};

}  // namespace engine::ui
