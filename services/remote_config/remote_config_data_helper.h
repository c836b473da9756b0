// One value of the remote configuration as the client gave it (its text and source), converted
// on request. Each conversion gives none for a text that does not read as its type. Made only
// by FirebaseRemoteConfig::GetValue, which hands out values from the server alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/remote_config.h"

namespace ZelkFramework::FirebaseService {

class RemoteConfigDataHelper {
 public:
  std::optional<bool> GetBooleanValue() const { return value_.BooleanValue(); }
  std::optional<int64_t> GetLongValue() const { return value_.LongValue(); }
  std::optional<double> GetDoubleValue() const { return value_.DoubleValue(); }
  const std::string& GetStringValue() const { return value_.StringValue(); }
  std::vector<uint8_t> GetByteArrayValue() const { return value_.ByteArrayValue(); }
  engine::sdk::ValueSource Source() const { return value_.source; }

 private:
  friend class FirebaseRemoteConfig;
  explicit RemoteConfigDataHelper(engine::sdk::ConfigValue value) : value_(std::move(value)) {}

  engine::sdk::ConfigValue value_;
};

}  // namespace ZelkFramework::FirebaseService
