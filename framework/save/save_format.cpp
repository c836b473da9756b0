/*
 * Converts save records to two-array JSON text and back, XORs bytes with a key, and makes the
 * checksum text for a file's bytes. Build returns plain JSON and Parse expects text that is
 * already unscrambled, so Scramble is a separate step on the caller's side. No state is kept
 * between calls.
 */
#include "framework/save/save_format.h"

#include "engine/platform/sha256.h"

namespace ZelkFramework::save_format {

void Scramble(std::span<uint8_t> data, std::string_view key) {
  if (key.empty()) key = kFallbackKey;
  size_t k = key.size();
  for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(key[i % k]);
}

std::optional<ParsedSave> Parse(std::string_view text, std::string* error) {
  auto json = engine::json::Parse(text, error);
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  auto keys = json->find("_keys");
  auto values = json->find("_values");
  if (keys == json->end() || values == json->end() || !keys->is_array() || !values->is_array()) {
    if (error) *error = "no \"_keys\" and \"_values\" arrays";
    return std::nullopt;
  }
  ParsedSave save;
  // Pairs match by index up to the key count: with 3 keys and 2 values the third name counts as
  // damaged, while surplus values are ignored.
  for (size_t i = 0; i < keys->size(); ++i) {
    const auto& key = (*keys)[i];
    if (!key.is_string()) {
      ++save.unnamed;
      continue;
    }
    std::string name = key.get<std::string>();
    if (i < values->size() && (*values)[i].is_string()) {
      save.records.Set(name, (*values)[i].get<std::string>());
      // The last duplicate decides: a good one clears an earlier damage mark, a bad one drops the
      // earlier text, so no name ends up in both lists.
      std::erase(save.damaged, name);
    } else {
      save.records.Erase(name);
      if (std::find(save.damaged.begin(), save.damaged.end(), name) == save.damaged.end())
        save.damaged.push_back(name);
    }
  }
  return save;
}

std::string Build(const LoadGameDictionary& records) {
  return engine::json::Dump(engine::json::Write(records));
}

bool IsRecordText(std::string_view text) {
  auto json = engine::json::Parse(text, nullptr);
  return json && json->is_object();
}

std::string Checksum(std::span<const uint8_t> fileBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  engine::Sha256Digest digest = engine::Sha256(
      std::string_view(reinterpret_cast<const char*>(fileBytes.data()), fileBytes.size()));
  std::string out = "sha256 ";
  for (uint8_t b : digest) {
    // High half first: byte 0x3f becomes "3f".
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  out += '\n';
  return out;
}

}  // namespace ZelkFramework::save_format
