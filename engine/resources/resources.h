// Resources: a resource path ("Data/ModeInfo", "NewLevels/Draw/Draw_01", "UI/Popup/WinPopup")
// names a file under the assets folder, with one of the known extensions tried in turn. Paths
// are checked: no "..", no absolute paths, nothing outside the assets folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

class Resources {
 public:
  // The file for a resource path, trying the extensions in order (".json", ".svg", ".png",
  // ".wav", ".ogg" when none is given); nullopt for a missing file or a rejected path.
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      std::vector<std::string> extensions = {});
  static bool IsValidPath(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path,
                                             std::string_view extension = ".json");
  // Parses a JSON data asset; nullopt (logged as a warning with the path) when missing or bad.
  static std::optional<json::Json> LoadJson(std::string_view path);
  // Loads a data asset into a record; false when missing or not parseable (the record keeps
  // its defaults).
  template <class T>
  static bool LoadRecord(std::string_view path, T& out) {
    auto j = LoadJson(path);
    if (!j) return false;
    if (json::Read(*j, out)) return true;
    WarnNotARecord(path);
    return false;
  }
  // The resource paths of every file with `extension` directly in `folder`, sorted by name
  // ("Data/ChaptersV2" -> "Data/ChaptersV2/Draw", ...).
  static std::vector<std::string> ListFolder(std::string_view folder,
                                             std::string_view extension = ".json");
  // Every JSON data asset directly in `folder`, in sorted order; files that do not load are
  // left out (each logged).
  template <class T>
  static std::vector<T> LoadAllRecords(std::string_view folder) {
    std::vector<T> out;
    for (const auto& path : ListFolder(folder, ".json")) {
      T record{};
      if (LoadRecord(path, record)) out.push_back(std::move(record));
    }
    return out;
  }

 private:
  static void WarnNotARecord(std::string_view path);
};

}  // namespace engine
