// The push service's stand-in: a random registration token announced shortly after the first
// subscription to it, and messages that only a test hook delivers. Handlers run on the main
// thread, subscribed there.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine::sdk {

struct PushMessage {
  std::string from;
  std::string messageId;
  std::string title;
  std::string body;
  std::vector<std::pair<std::string, std::string>> data;
};

class PushMessaging {
 public:
  static constexpr double kTokenSeconds = 0.5;

  [[nodiscard]] static Subscription OnTokenReceived(
      std::function<void(const std::string&)> handler);
  [[nodiscard]] static Subscription OnMessageReceived(
      std::function<void(const PushMessage&)> handler);
  // Test hook, any thread: a message arrives from the service.
  static void DeliverMessage(PushMessage message);
  // Tests: the next subscription registers again.
  static void Reset();
};

}  // namespace engine::sdk
