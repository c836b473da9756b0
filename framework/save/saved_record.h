// Reading a record's saved text, as every owner's SetData does: "" means nothing is saved, and
// a text that does not read as the record is logged and leaves the defaults, so a damaged
// record never stops the load of the others.
//
//   void MissionManager::SetData(const std::string& data) {
//     Data = ZelkFramework::ReadSavedRecord<SaveGameData>(data, kSaveName);
//   }
#pragma once

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/json.h"

namespace ZelkFramework {

// The record read from `text`; the defaults when it is empty or does not read. `fresh`, when
// given, tells whether the defaults were used.
template <class T>
T ReadSavedRecord(const std::string& text, const char* name, bool* fresh = nullptr) {
  T record;
  bool usedDefaults = text.empty();
  if (!usedDefaults) {
    std::string error;
    if (!engine::json::FromText(text, record, &error)) {
      spdlog::error("{}: the saved record does not read ({}); starting from the defaults", name,
                    error);
      record = T{};
      usedDefaults = true;
    }
  }
  if (fresh) *fresh = usedDefaults;
  return record;
}

}  // namespace ZelkFramework
