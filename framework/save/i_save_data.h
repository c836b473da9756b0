// A saved record of the game: its owner serialises it, takes it back from its JSON text, and
// marks it changed on every change so the save storage knows to write the file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"

namespace ZelkFramework {

// A changed flag that also counts how often it was set, so a save written in the background
// clears it only when the record has not changed again since it was serialised.
class ChangedFlag {
 public:
  ChangedFlag& operator=(bool set) {
    set_ = set;
    if (set) ++count_;
    return *this;
  }
  operator bool() const { return set_; }
  uint64_t count() const { return count_; }

 private:
  bool set_ = false;
  uint64_t count_ = 0;
};

class ISaveData {
 public:
  virtual ~ISaveData() = default;
  // The record as JSON (its fields by name, in declaration order).
  virtual engine::json::Json GetData() = 0;
  // Replaces the owner's state from the record's JSON text; "" means nothing is saved.
  virtual void SetData(const std::string& data) = 0;
  // After every registered record of a load has had SetData.
  virtual void OnAllDataLoaded() = 0;
  // Registers the record with the save storage under its name.
  virtual void RegisterSaveData() = 0;
  // Set on every change; the save clears it once the file is written.
  virtual bool DataChanged() const { return dataChanged_; }
  virtual void SetDataChanged(bool changed) { dataChanged_ = changed; }
  // How many times the flag was set so far.
  uint64_t ChangeCount() const { return dataChanged_.count(); }

 protected:
  ChangedFlag dataChanged_;
};

}  // namespace ZelkFramework
