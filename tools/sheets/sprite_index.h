// The pack's sprites by name: a sheet names a sprite by its file name without the extension,
// and the import stores the sprite's resource path ("Sprites/Chapters/Draw1_0").
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class SpriteIndex {
 public:
  // Every .svg and .png file under the pack's folder.
  static SpriteIndex Scan(const std::filesystem::path& assetsDir);

  void Add(const std::string& resourcePath);

  // The resource path of the one sprite called `name`; false with the reason when no sprite
  // or more than one has that name.
  bool Resolve(std::string_view name, std::string& path, std::string& reason) const;

  // The name a sheet uses for a resource path: its last part.
  static std::string NameOf(std::string_view resourcePath);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> byName_;
};
