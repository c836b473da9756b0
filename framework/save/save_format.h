// The pieces of the save file's format, as plain functions so that tools, tests and fuzzers
// can use them without a save manager:
//
//   std::vector<uint8_t> bytes = ...;               // a file as it lies on disk
//   save_format::Scramble(bytes, deviceId);         // the same call scrambles and unscrambles
//   std::string why;
//   auto save = save_format::Parse(AsText(bytes), &why);
//   if (save) for (auto& [name, text] : save->records) ...
//
// Beside each save file lies a small checksum file (the file's name + ".sum") holding the
// SHA-256 of the file's bytes on disk; it detects damage that still parses. A save without
// one (older, or written by a tool) is read as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace ZelkFramework {

// Record name -> record JSON text; its JSON form is the save file.
using LoadGameDictionary = engine::SerializableDictionary<std::string, std::string>;

// A save text taken apart. Entries whose value is missing or not text are left out of
// `records` and named in `damaged`; entries whose name is not text are only counted.
struct ParsedSave {
  LoadGameDictionary records;
  std::vector<std::string> damaged;
  int unnamed = 0;
};

namespace save_format {

// Files over this size count as damaged: no save of the game comes near it.
constexpr uint64_t kMaxFileBytes = 16ull * 1024 * 1024;
// Used when the device id is ever empty, so scrambling never divides by zero.
constexpr const char* kFallbackKey = "doodlewit-device";

// XOR with the key's bytes, the key position restarting at 0; in place.
void Scramble(std::span<uint8_t> data, std::string_view key);
// None (with the reason) when the text is not JSON or lacks the "_keys" and "_values" arrays.
// A later duplicate name replaces an earlier one in its place.
std::optional<ParsedSave> Parse(std::string_view text, std::string* error = nullptr);
// The compact {"_keys":[...],"_values":[...]} text of `records`, in their order.
std::string Build(const LoadGameDictionary& records);
// A record's text reads as a record: a JSON object.
bool IsRecordText(std::string_view text);
// The checksum file's text for a save file of these bytes.
std::string Checksum(std::span<const uint8_t> fileBytes);

}  // namespace save_format
}  // namespace ZelkFramework
