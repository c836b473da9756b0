// Push messaging: once the analytics platform is available it subscribes to the push client's
// token and message notifications, keeps the last token of the run and passes both on through
// static events. The token is never logged.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/sdk/push_messaging.h"

namespace ZelkFramework::FirebaseService {

class FirebaseMessaging : public engine::Behaviour {
 public:
  // The last token received in this run; "" before one.
  static const std::string& FirebaseMessagingToken();
  static void SetFirebaseMessagingToken(std::string token);
  static engine::Event<const std::string&>& EventOnTokenReceived();
  static engine::Event<const engine::sdk::PushMessage&>& EventOnMessageReceived();

  void Start() override;
  // Subscribes to the push client (run once the platform is available).
  void Init();

 private:
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::sdk::PushMessage& message);

  engine::Subscription tokenSub_, messageSub_;
  static inline std::string sToken;
  static inline uint64_t sEpoch = 0;  // the stand-ins' run the token belongs to
};

}  // namespace ZelkFramework::FirebaseService
