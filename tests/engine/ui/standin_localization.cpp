// Test-only stand-in for the localisation module, which another branch is writing; this file
// goes once it lands on main. One term is known: "Hello" -> "Hello {NAME}!".
#include "engine/locale/localization.h"

#include <cctype>

namespace engine {

bool Localization::HasTerm(std::string_view term) { return term == "Hello"; }
std::string Localization::Get(std::string_view term) { return term == "Hello" ? "Hello {NAME}!" : std::string(term); }
std::string Localization::Get(std::string_view term, const std::map<std::string, std::string>& params) {
  std::string s = Get(term);
  for (auto& [k, v] : params) {
    std::string key = "{" + k + "}";
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, key.size(), v);
  }
  return s;
}
std::string Localization::ToUpper(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
const std::string& Localization::CurrentLanguage() {
  static const std::string en = "en";
  return en;
}
void Localization::SetLanguage(const std::string&) {}

}  // namespace engine
