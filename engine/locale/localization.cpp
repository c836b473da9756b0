/*
 * Looks up texts by term in one table shared by the whole program. SetLanguage or SetTable
 * replaces the table, empties the record of logged terms and then raises LanguageChanged. Lookups
 * load the system language's table on first use, so no call has to come before them. Parameters
 * are filled in after the lookup, and GetUpper raises the case last, so the values put in are
 * upper-cased too.
 */
#include "engine/locale/localization.h"

#include <spdlog/spdlog.h>

#include <set>
#include <unordered_map>

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

struct State {
  // Becomes true even when no table could be read, so lookups do not try the files again each
  // time.
  bool loaded = false;
  std::string language;
  std::unordered_map<std::string, std::string> terms;
  std::set<std::string, std::less<>> warned;
};

State& S() {
  static State s;
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Reads Strings/<code>; false when there is no usable table.
bool LoadTable(const std::string& code, std::unordered_map<std::string, std::string>& out) {
  if (code.empty() || !Resources::IsValidPath("Strings/" + code)) return false;
  // A language the pack has no texts for is said once, by the caller.
  if (!Resources::Resolve("Strings/" + code, {".json"})) return false;
  auto j = Resources::LoadJson("Strings/" + code);
  if (!j) return false;
  if (!j->is_object()) {
    spdlog::error("strings {}: not an object of term -> text; ignored", code);
    return false;
  }
  out.clear();
  for (auto& [term, text] : j->items()) {
    if (!text.is_string()) {
      spdlog::warn("strings {}: term {} is not a text; skipped", code, term);
      continue;
    }
    out[term] = text.get<std::string>();
  }
  return true;
}

void EnsureLoaded() {
  if (!S().loaded) Localization::SetLanguage(Platform::SystemLanguageCode());
}

}  // namespace

Event<>& Localization::LanguageChanged() {
  static Event<> e;
  return e;
}

void Localization::SetLanguage(const std::string& languageCode) {
  std::string code = Lower(languageCode.empty() ? std::string("en") : languageCode);
  std::unordered_map<std::string, std::string> terms;
  if (!LoadTable(code, terms)) {
    if (code != "en") spdlog::warn("strings: no table for language {}; English is used", code);
    code = "en";
    if (!LoadTable(code, terms)) spdlog::error("strings: no English table; terms show their keys");
  }
  State& s = S();
  // Set before LanguageChanged is raised, so a listener that calls Get reads the new table and
  // does not start another load through EnsureLoaded.
  s.loaded = true;
  s.language = code;
  s.terms = std::move(terms);
  s.warned.clear();
  LanguageChanged().Invoke();
}

const std::string& Localization::CurrentLanguage() {
  EnsureLoaded();
  // The reference points into the shared state, so the text behind it changes with the next
  // SetLanguage, SetTable or Reset.
  return S().language;
}

bool Localization::HasTerm(std::string_view term) {
  EnsureLoaded();
  return S().terms.count(std::string(term)) != 0;
}

std::string Localization::Get(std::string_view term) {
  EnsureLoaded();
  State& s = S();
  auto it = s.terms.find(std::string(term));
  if (it != s.terms.end()) return it->second;
  // insert reports true only for a term new to the set, which keeps a text read every frame from
  // filling the log.
  if (s.warned.insert(std::string(term)).second)
    spdlog::warn("strings {}: missing term {}", s.language, term);
  return std::string(term);
}

std::string Localization::Get(std::string_view term,
                              const std::map<std::string, std::string>& params) {
  return ApplyParameters(Get(term), params);
}

std::string Localization::GetUpper(std::string_view term,
                                   const std::map<std::string, std::string>& params) {
  return ToUpper(Get(term, params));
}

std::string Localization::ApplyParameters(std::string text,
                                          const std::map<std::string, std::string>& params) {
  // With LEVEL set to 7, "Level {LEVEL}" becomes "Level 7". A placeholder without an entry in
  // params stays in the text.
  for (const auto& [name, value] : params) {
    for (const std::string& key : {"{[" + name + "]}", "{" + name + "}"}) {
      // Left to right, never rescanning what was put in.
      for (size_t at = text.find(key); at != std::string::npos;
           at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    }
  }
  return text;
}

std::string Localization::ToUpper(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - 'a' + 'A');
    } else if (c == 0xC3 && i + 1 < out.size()) {
      // U+00E0..U+00FE (but U+00F7, the division sign) have capitals 0x20 below.
      auto n = static_cast<unsigned char>(out[i + 1]);
      // For example é is C3 A9 and becomes C3 89, É; ß is C3 9F, below the range, and stays.
      if (n >= 0xA0 && n <= 0xBE && n != 0xB7) out[i + 1] = static_cast<char>(n - 0x20);
      ++i;
    }
  }
  return out;
}

void Localization::SetTable(const std::string& languageCode,
                            std::map<std::string, std::string> terms) {
  State& s = S();
  s.loaded = true;
  s.language = Lower(languageCode);
  s.terms.clear();
  // Keys of a std::map are const, so only the texts can be moved.
  for (auto& [k, v] : terms) s.terms.emplace(k, std::move(v));
  s.warned.clear();
  LanguageChanged().Invoke();
}

// Raises no LanguageChanged. The next lookup loads the system language again, and that load does
// raise it.
void Localization::Reset() {
  State& s = S();
  s.loaded = false;
  s.language.clear();
  s.terms.clear();
  s.warned.clear();
}

}  // namespace engine
