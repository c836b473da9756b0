// Localisation: term tables per language (assets/Strings/<lang>.json, an object of term ->
// text), the current language, named parameters ("{LEVEL}") and upper-casing after
// translation. A missing term shows its key and is logged once.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Localization {
 public:
  // Loads the table of `languageCode` ("en"), falling back to English when it has none.
  static void SetLanguage(const std::string& languageCode);
  static const std::string& CurrentLanguage();
  static bool HasTerm(std::string_view term);
  // The translation, or the key itself when the term is missing.
  static std::string Get(std::string_view term);
  static std::string Get(std::string_view term, const std::map<std::string, std::string>& params);
  static std::string ToUpper(std::string_view text);
};

}  // namespace engine
