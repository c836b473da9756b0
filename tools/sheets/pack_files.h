// The files an import or export produces, written only once all of them are ready.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

struct PackFile {
  std::filesystem::path path;
  std::string text;
  std::string summary;  // "3 chapters"
};
using PackFiles = std::vector<PackFile>;

// Writes every file next to its place first and then renames each into place, so a failed
// write leaves every file as it was. `wrote` hears of each file put in place.
bool WritePackFiles(const PackFiles& files, std::string& error,
                    const std::function<void(const PackFile&)>& wrote = {});

// A JSON file of the pack; none with the reason when it cannot be read or parsed.
std::optional<engine::json::Json> ReadJsonFile(const std::filesystem::path& file,
                                               std::string& error);
bool ReadTextFile(const std::filesystem::path& file, std::string& text, std::string& error);

// The pack's JSON layout: two spaces, one line per value, a final line break.
std::string PackJsonText(const engine::json::Json& json);
