// The record reader that saved records, content records and remote texts share: a text read
// into a record of every kind of field the game's records use, as an object and as the bare
// list and {"Items": [...]} forms of remote texts. Reading never fails on a value, and a
// record reads back as it is written.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/extensions/json_helper.h"
#include "fuzz/fuzz_support.h"

namespace {

enum class Kind : int32_t { None, Some, Many };
enum class Small : uint8_t { A, B };

struct Item {
  int16_t count = 0;
  uint8_t flags = 0;
  std::string name;
  Small small = Small::A;
};
ENGINE_RECORD(Item, count, flags, name, small)

struct Everything {
  bool on = false;
  int8_t i8 = 0;
  int16_t i16 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Kind kind = Kind::None;
  std::vector<int32_t> numbers;
  std::vector<bool> bits;
  std::vector<std::string> names;
  std::array<int64_t, 3> fixed{};
  std::vector<Item> items;
  engine::SerializableDictionary<std::string, int64_t> totals;
  engine::SerializableDictionary<int32_t, Item> byId;
  std::optional<int32_t> maybe;
  engine::Vec3 at;
  engine::Color tint;
  engine::json::Json raw;
};
ENGINE_RECORD(Everything, on, i8, i16, i32, i64, u16, u32, u64, f, d, text, kind, numbers, bits,
              names, fixed, items, totals, byId, maybe, at, tint, raw)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string_view text = fuzz::Text(data, size);

  Everything record;
  if (engine::json::FromText(text, record))
    fuzz::CheckRoundTrip(record, "a record reads back changed");

  using ZelkFramework::JsonHelper;
  try {
    auto list = JsonHelper::getJsonArray<Item>(text);
    for (const Item& item : list) fuzz::CheckRoundTrip(item, "a listed record reads back changed");
  } catch (const ZelkFramework::JsonHelperError&) {
    // A text that is not a list is refused; callers keep what they had.
  }
  try {
    auto items = JsonHelper::FromJson<Everything>(text);
    std::string written = JsonHelper::ToJson(items);
    if (JsonHelper::ToJson(JsonHelper::FromJson<Everything>(written)) != written)
      fuzz::Fail("an item list reads back changed", written);
  } catch (const ZelkFramework::JsonHelperError&) {
  }
  return 0;
}
