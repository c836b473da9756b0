// Test-only stand-in for the localisation module another branch is writing; this file goes
// once it lands on main.
#include <map>
#include <string>

#include "engine/locale/localization.h"

namespace engine {

bool Localization::HasTerm(std::string_view term) { return term == "Hello"; }
std::string Localization::Get(std::string_view term) { return term == "Hello" ? "Hello!" : std::string(term); }
std::string Localization::Get(std::string_view term, const std::map<std::string, std::string>& params) {
  std::string s = Get(term);
  for (auto& [k, v] : params) {
    std::string key = "{" + k + "}";
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key)) s.replace(at, key.size(), v);
  }
  return s;
}
const std::string& Localization::CurrentLanguage() {
  static const std::string en = "en";
  return en;
}

}  // namespace engine
