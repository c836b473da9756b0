// Localisation: term tables per language (assets/Strings/<lang>.json, an object of term ->
// text), the current language, named parameters ("{LEVEL}") and upper-casing after
// translation. A missing term shows its key and is logged once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class Localization {
 public:
  // Loads the table of `languageCode` ("en"), falling back to English when it has none.
  static void SetLanguage(const std::string& languageCode);
  // The language whose table is loaded; the system language (--lang) until one is set.
  static const std::string& CurrentLanguage();
  static bool HasTerm(std::string_view term);
  // The translation, or the key itself when the term is missing.
  static std::string Get(std::string_view term);
  // With named parameters: "{LEVEL}" (and the "{[LEVEL]}" form) become params["LEVEL"].
  static std::string Get(std::string_view term, const std::map<std::string, std::string>& params);
  // Translation (with parameters) then upper case.
  static std::string GetUpper(std::string_view term,
                              const std::map<std::string, std::string>& params = {});
  static std::string ApplyParameters(std::string text,
                                     const std::map<std::string, std::string>& params);
  // ASCII and Latin-1 letters; every other byte (and so any other UTF-8 text) stays as it is.
  static std::string ToUpper(std::string_view text);

  // Raised after the language (or its table) changed; bound texts refresh on it.
  static Event<>& LanguageChanged();
  // Installs a table without files (tests, tools), and makes it current.
  static void SetTable(const std::string& languageCode, std::map<std::string, std::string> terms);
  // Forgets the loaded table and the logged terms.
  static void Reset();
};

}  // namespace engine
