// The queue of events raised before the analytics hub is ready. It keeps the latest 50 and
// survives restarts as JSON in the key-value store:
//   {"events":[{"normal":true,"eName":"PLAY","pName":["mode","level"],"types":[0,4],
//               "values":["Erase","3"]}]}
// Values are kept as text in the invariant form with a type tag, so they read back unchanged
// whatever the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tracking_params.h"

namespace ZelkFramework::Analytics {

class OfflineEvent {
 public:
  enum class eValueType : int32_t {
    STRING = 0,
    FLOAT = 1,
    DOUBLE = 2,
    DECIMAL = 3,
    INT = 4,
    LONG = 5
  };

  bool normal = true;  // false: an attribution event
  std::string eName;
  std::vector<std::string> pName;
  std::vector<eValueType> types;
  std::vector<std::string> values;

  static OfflineEvent CreateEvent(bool normal, const std::string& name,
                                  const TrackingParams* parameters);
  // Numbers are read back into their type (DECIMAL as a double); a text that does not read
  // stays text.
  TrackingParams GetParams() const;
};

class OfflineEventHandler {
 public:
  static constexpr size_t MAX_EVENT = 50;

  std::vector<OfflineEvent> events;  // oldest first

  // Drops the oldest when full.
  void AddEvent(bool normal, const std::string& name, const TrackingParams* parameters);

  // The stored form; "" for an empty queue.
  std::string ToText() const;
  // Reads a stored text event by event: a malformed event is dropped with a warning and the
  // others are kept; a text that does not parse gives none (logged). Keeps the latest 50.
  static std::optional<std::vector<OfflineEvent>> FromText(const std::string& text);
};

}  // namespace ZelkFramework::Analytics
