// Text tables (Strings/<lang>.json): the input is a language's table, loaded as the game
// switches to that language; every term is looked up, with parameters and upper-cased.
#include <map>

#include "engine/locale/localization.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::App(fuzz::Scratch() / "assets");
  std::string_view text = fuzz::Text(data, size);
  fuzz::WriteFile(fuzz::Scratch() / "assets" / "Strings" / "en.json", text);
  engine::Localization::Reset();
  engine::Localization::SetLanguage("en");
  auto table = engine::json::Parse(text);
  if (!table || !table->is_object()) return 0;
  const std::map<std::string, std::string> params = {{"COIN", "12"}, {"NAME", "Doodle"}, {"", "x"}};
  for (auto it = table->begin(); it != table->end(); ++it) {
    engine::Localization::Get(it.key());
    engine::Localization::Get(it.key(), params);
    engine::Localization::GetUpper(it.key(), params);
  }
  return 0;
}
