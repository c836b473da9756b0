// Hashtag styles of chapter cards ("Data/HashTagConfig").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

struct HashTagConfigItem {
  std::string Name;
  engine::Color Color;
  std::string Display;

  // The localisation term of the badge text.
  std::string GetTerm() const { return "Tag_" + Display; }
};
ENGINE_RECORD(HashTagConfigItem, Name, Color, Display)

struct HashTagConfig {
  std::vector<HashTagConfigItem> HashTags;

  // The first item named `name`, or null.
  const HashTagConfigItem* Find(std::string_view name) const {
    for (const auto& t : HashTags)
      if (t.Name == name) return &t;
    return nullptr;
  }
};
ENGINE_RECORD(HashTagConfig, HashTags)
