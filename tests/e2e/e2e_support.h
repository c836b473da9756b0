// Running the real game from a test: its command line with the test device id, the output
// collected, and the JSON-lines files the stand-ins write.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"

namespace e2e {

namespace fs = std::filesystem;

inline const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
inline constexpr const char* kDevice = "e2e-device";

struct Result {
  int status = -1;
  std::string output;
};

// Runs a command line with the test device id, its output (stdout and stderr) collected.
inline Result RunCommand(const std::string& command) {
  auto r = engine::testing::RunCommand("DOODLEWIT_DEVICE_ID=" + std::string(kDevice) + " " +
                                       command + " 2>&1");
  return Result{r.exitCode, std::move(r.output)};
}

// Writes `records` to `file` as the game writes its save for the test device.
inline void WriteSave(const fs::path& file, const ZelkFramework::LoadGameDictionary& records) {
  using ZelkFramework::SaveGameManager;
  std::string text = SaveGameManager::BuildSaveText(records);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  SaveGameManager::Scramble(bytes, kDevice);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of a JSON-lines file that parse as objects.
inline std::vector<engine::json::Json> ReadJsonLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<engine::json::Json> out;
  for (std::string line; std::getline(in, line);)
    if (auto j = engine::json::Parse(line); j && j->is_object()) out.push_back(std::move(*j));
  return out;
}

// The "event" of each line that has one, in order.
inline std::vector<std::string> EventNames(const std::vector<engine::json::Json>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.contains("event") && l["event"].is_string()) out.push_back(l["event"]);
  return out;
}

// The position of `name` in `names` at or after `from`; names.size() when it is not there.
inline size_t IndexOf(const std::vector<std::string>& names, const std::string& name,
                      size_t from = 0) {
  for (size_t i = from; i < names.size(); ++i)
    if (names[i] == name) return i;
  return names.size();
}

// The position of each line of `lines` in `text`, in order; the first missing one's index.
inline size_t FirstOutOfOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    at = text.find(lines[i], at);
    if (at == std::string::npos) return i;
  }
  return lines.size();
}

}  // namespace e2e
