// What every fuzz target shares: a quiet headless app (no display, no sound device, logging
// off) over the shipped content pack, a scratch folder for files a reader must find on disk,
// and a way to stop on a broken promise so that libFuzzer keeps the input that broke it.
//
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
//     fuzz::Init();
//     std::string_view text = fuzz::Text(data, size);
//     ...
//     if (!same) fuzz::Fail("the record does not read back as it was written");
//     return 0;
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {
class App;
}

namespace fuzz {

// Sets up the process once; later calls return at once.
void Init();
// A headless app of a small frame (with a renderer), made on first use and kept. Its content
// pack is the shipped one, or `assets` when the first call names a folder.
engine::App& App(const std::filesystem::path& assets = {});
// A folder of this process, removed at exit.
const std::filesystem::path& Scratch();
// Writes `bytes` to `file` (creating its folders).
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Prints what went wrong (with `detail`, shortened) and aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

// A record's text, read by a fresh record and written again, is the same text: what the
// reader takes, the writer gives back (saves and exported content depend on it).
template <class T>
void CheckRoundTrip(const T& record, std::string_view what) {
  std::string written = engine::json::ToText(record);
  T again{};
  if (!engine::json::FromText(written, again)) Fail(what, "its own text does not read: " + written);
  std::string rewritten = engine::json::ToText(again);
  if (written != rewritten) Fail(what, written + "\n  became\n  " + rewritten);
}

// Reads `text` as a content record of type T the way the game reads a data asset, and checks
// that it reads back as written. The record when it read.
template <class T>
std::optional<T> ReadContentRecord(std::string_view text) {
  auto j = engine::json::Parse(text);
  if (!j) return std::nullopt;
  T record{};
  if (!engine::json::Read(*j, record)) return std::nullopt;
  CheckRoundTrip(record, "a content record reads back changed");
  return record;
}

}  // namespace fuzz
