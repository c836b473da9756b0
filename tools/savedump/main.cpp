// doodlewit-savedump: decodes a save file with a device id and prints its records as JSON, for
// testers and support.
//
//   doodlewit-savedump [FILE] [--device-id ID]
//
// FILE defaults to the main save file in the data folder; the id defaults to
// DOODLEWIT_DEVICE_ID, else this machine's id. Each record's text is printed as JSON where it
// parses, else as the text itself. Exit 1 when the file cannot be read, 2 when it does not
// decode with that id (another device's file, or a damaged one).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/core/json.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "framework/save/save_game_manager.h"

int main(int argc, char** argv) {
  CLI::App cli{"Decodes a Doodlewit save file and prints its records as JSON"};
  std::string file;
  std::string deviceId;
  cli.add_option("file", file, "save file (default: the main save file in the data folder)");
  cli.add_option("--device-id", deviceId,
                 "device id the file was written with (default: DOODLEWIT_DEVICE_ID, "
                 "else this machine's id)");
  CLI11_PARSE(cli, argc, argv);

  // Only the JSON goes to stdout.
  engine::Log::Configure(engine::LogOptions{spdlog::level::warn, {}, true});

  if (file.empty())
    file = (engine::Platform::DataFolder() / ZelkFramework::SaveGameManager::MANDATORY_SAVE_NAME)
               .string();
  if (deviceId.empty()) {
    const char* env = std::getenv("DOODLEWIT_DEVICE_ID");
    deviceId = env && *env ? env : engine::Platform::DeviceId();
  }

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << file << "\n";
    return 1;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  ZelkFramework::SaveGameManager::Scramble(bytes, deviceId);
  std::string error;
  auto records = ZelkFramework::SaveGameManager::ParseSaveText(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error);
  if (!records) {
    std::cerr << file << " does not decode with device id " << deviceId << " (" << error << ")\n";
    return 2;
  }

  engine::json::Json out = engine::json::Json::object();
  for (const auto& [name, text] : *records) {
    auto parsed = engine::json::Parse(text);
    out[name] = parsed ? *parsed : engine::json::Json(text);
  }
  std::cout << engine::json::DumpPretty(out) << "\n";
  return 0;
}
